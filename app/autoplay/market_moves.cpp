// The vegetable market: each listed kind dragged from its stand into its basket until the
// list has it twice; then, at the bill machine, the button of the kind whose bag stands on
// the machine, and the printed sticker dragged onto that bag.
#include <string>

#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/market/BtAction.h"
#include "game/market/BtSpawn.h"
#include "game/market/MasterControl.h"
#include "game/market/SpawnVegList.h"
#include "game/market/StickerDrag.h"
#include "game/market/VegDrag.h"

namespace {
// A vegetable of the kind still lying on its stand, or null.
engine::Object* on_stand(MoveContext& c, int kind) {
    engine::Object* stand = c.active("stand_" + std::to_string(kind));
    if (!stand) return nullptr;
    for (const auto& veg : stand->children())
        if (veg->active_in_hierarchy() && veg->get_component<VegDrag>()) return veg.get();
    return nullptr;
}

std::optional<Move> stand_moves(MoveContext& c) {
    // Just after a drop no vegetable takes a touch.
    if (MasterControl::BlockForMoment) return std::nullopt;
    for (int kind : {SpawnVegList::item1, SpawnVegList::item2}) {
        if (kind == SpawnVegList::collected) continue;
        engine::Object* veg = on_stand(c, kind);
        engine::Object* basket = c.active(kind <= 4 ? "basket_1" : "basket_2");
        if (veg && basket) return c.drag(*veg, *basket, 1.0f);
    }
    return std::nullopt;  // both kinds in: the machine comes on its own
}

// The sticker the machine printed and nobody has dragged yet, and its bag.
std::optional<Move> sticker_move(MoveContext& c) {
    for (int kind = 1; kind <= 8; ++kind) {
        const std::string n = std::to_string(kind);
        engine::Object* sticker = c.active("sticker_" + n);
        const auto* drag = sticker ? sticker->get_component<StickerDrag>() : nullptr;
        engine::Object* bag = c.active("bag_" + n);
        if (drag && !drag->locked && bag) return c.drag(*sticker, *bag, 2.5f);
    }
    return std::nullopt;
}

// The button is lit (its animator's "Selected" is off) and the machine takes presses.
bool lit(const engine::Object& button) {
    const auto* anim = button.get_component<engine::Animator>();
    return anim && !anim->get_bool("Selected") && BtAction::boo;
}

std::optional<Move> machine_moves(MoveContext& c) {
    if (std::optional<Move> sticker = sticker_move(c)) return sticker;
    engine::Object* machine = c.active("machine");
    const auto* buttons = machine ? machine->get_component<BtSpawn>() : nullptr;
    if (!buttons || BtAction::i > 1) return std::nullopt;
    // The bags come to the machine in the machine's button order.
    const std::vector<int>& order = buttons->array2();
    if (static_cast<std::size_t>(BtAction::i) >= order.size()) return std::nullopt;
    engine::Object* button = buttons->button_of(order[static_cast<std::size_t>(BtAction::i)]);
    if (!button || !button->active_in_hierarchy() || !lit(*button)) return std::nullopt;
    return c.tap(*button, 2.0f);
}
}  // namespace

std::optional<Move> market_moves(MoveContext& c) {
    if (c.active("stage_machine")) return machine_moves(c);
    if (c.active("stage_stands")) return stand_moves(c);
    return std::nullopt;
}
