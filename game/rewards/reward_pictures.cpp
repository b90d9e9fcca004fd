/*
 * Small lookups and effects shared by the reward code. pictures_under() gathers renderers and
 * first_picture() picks from such a list by object name and enabled flag, so a caller can gather
 * once and search again as it switches pictures on. A missing object or component gives null or no
 * action.
 */
#include "game/rewards/reward_pictures.h"

#include <charconv>

#include "engine/audio/particle_system.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/rewards/Player.h"

namespace rewards {

std::vector<engine::SpriteRenderer*> pictures_under(engine::Object& root) {
    return root.get_components_in_children<engine::SpriteRenderer>(false);
}

const std::string& sprite_name(const engine::SpriteRenderer& picture) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return picture.sprite ? picture.sprite->name : none;
}

std::optional<int> toy_number_of(std::string_view entry_name) {
    // Below two characters there is no digit, and digits[0] further down needs one.
    if (entry_name.size() < 2) return std::nullopt;
    const std::string_view digits = entry_name.substr(1);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be the number: "T12" gives 12, "T1a" stops before its end, and "T-3"
    // parses as -3 but is refused for its sign.
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-')
        return std::nullopt;
    return number;
}

engine::SpriteRenderer* first_picture(const std::vector<engine::SpriteRenderer*>& pictures,
                                      std::string_view name, bool named,
                                      std::optional<bool> enabled) {
    // Comparing the name test with `named` can turn it round: "D" with `named` false accepts every
    // object not called "D".
    for (engine::SpriteRenderer* p : pictures)
        if ((p->object().name() == name) == named && (!enabled || p->enabled() == *enabled))
            return p;
    return nullptr;
}

}  // namespace rewards

namespace rewards {

void tint_panel(engine::Object& panel, float alpha) {
    const engine::Color grey{panel_grey, panel_grey, panel_grey, alpha};
    if (auto* r = panel.get_component<engine::SpriteRenderer>())
        r->color = grey;
    else if (auto* i = panel.get_component<engine::Image>())
        i->color = grey;
}

void play_effect_of(engine::World& world, std::string_view object_name) {
    if (engine::Object* o = world.find(object_name))
        if (auto* p = o->get_component<engine::ParticleSystem>()) p->play();
}

}  // namespace rewards

namespace rewards {

Player* toy_store(engine::World& world) {
    engine::Object* holder = world.find_any("PlayerObjectCountDataSet");
    Player* store = holder ? holder->get_component<Player>() : nullptr;
    if (!store) world.log().write("reward: no toy-count store \"PlayerObjectCountDataSet\"");
    return store;
}

}  // namespace rewards
