#include "engine/physics/tap_trigger.h"

#include "engine/core/binding_codec.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER(TapTrigger)
void TapTrigger::describe(ClassBuilder<TapTrigger>& c) {
    c.field("on_tap", &TapTrigger::on_tap);
}

void TapTrigger::tap() {
    // A binding may destroy this trigger or change its list; walk a copy.
    std::vector<OperationBinding> calls = on_tap;
    Log& log = world().log();
    for (const auto& b : calls) b.invoke(log);
}

}  // namespace engine
