/*
 * Moves one object under another on request; if either is unset it reports that and leaves both
 * where they are. The true passed to set_parent() is what keeps the orphan's place in the scene.
 */
#include "game/market/ChangeChildsParent.h"

#include "engine/core/describe.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(ChangeChildsParent)

void ChangeChildsParent::describe(engine::ClassBuilder<ChangeChildsParent>& c) {
    c.field("parent", &ChangeChildsParent::parent);
    c.field("orphan", &ChangeChildsParent::orphan);
    c.operation("ChangingChild", &ChangeChildsParent::ChangingChild);
}

void ChangeChildsParent::ChangingChild() {
    if (!parent || !orphan)
        return market::report(*this, "ChangeChildsParent", "parent or orphan is not set");
    orphan->set_parent(parent.get(), true);
}
