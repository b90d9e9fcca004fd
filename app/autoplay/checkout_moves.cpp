// The checkout: every good tapped in slot order, then the card, the keys as the pad lights
// them, the green button and the prize ticket.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/checkout/PinCodeSettingUp.h"
#include "game/checkout/scr_itemMove.h"

namespace {
// How many slots the total on the till already holds: the scans that went through, so a
// tap the counter held off is simply made again.
int slots_scanned(MoveContext& c) {
    engine::Object* cash = c.active("cash");
    const auto* text = cash ? cash->get_component<engine::Text>() : nullptr;
    const std::optional<int> total = text ? scr_itemMove::amount_in(text->text) : std::nullopt;
    if (!total) return 0;
    int sum = 0, n = 0;
    while (sum < *total) sum += scr_itemMove::price_of(++n);
    return n;
}

engine::Object* lit_key(MoveContext& c) {
    engine::Object* machine = c.active("card_machine");
    const auto* pad = machine ? machine->get_component<PinCodeSettingUp>() : nullptr;
    if (!pad) return nullptr;
    for (const auto& key : pad->pinNumber) {
        const auto* pin = key ? key->get_component<CorrectPinEnter>() : nullptr;
        if (pin && pin->_correctPin && key->active_in_hierarchy()) return key.get();
    }
    return nullptr;
}
}  // namespace

std::optional<Move> checkout_moves(MoveContext& c) {
    for (const char* last_steps : {"cupen", "ok_button"})
        if (c.active(last_steps)) return c.tap(last_steps, 1.0f);
    if (engine::Object* key = lit_key(c)) return c.tap(*key, 0.3f);

    engine::Object* next = c.active("item_" + std::to_string(slots_scanned(c) + 1));
    const auto* good = next ? next->get_component<engine::SpriteRenderer>() : nullptr;
    if (good && good->sprite) return c.tap(*next, 1.4f);
    // Every good scanned: the card starts the payment; once in the machine it waits for keys.
    if (c.active("card") && !c.active("ok_button")) return c.tap("card", 2.0f);
    return std::nullopt;
}
