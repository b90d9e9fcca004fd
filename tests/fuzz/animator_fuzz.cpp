// Feeds arbitrary text to the animator controller reader, with the game's content for the
// sprites that keys name. Run with the seeds and dictionary:
//   animator_fuzz -dict=tests/fuzz/animator.dict <scratch corpus folder> tests/fuzz/animator_corpus
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Log log;
    static engine::Assets assets(MINIMART_CONTENT_DIR, log);
    log.set_echo(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto controller =
        engine::parse_animator_controller(text, "anim/fuzz.json", assets, error);
    if (!controller) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // A controller that loads has a state to start in.
    if (controller->states.empty() || controller->default_state < 0 ||
        controller->default_state >= static_cast<int>(controller->states.size()))
        __builtin_trap();
    return 0;
}
