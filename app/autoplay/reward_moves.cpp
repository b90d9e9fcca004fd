// The wheel scene and the toy chart: the card, the turn once its button has slid in, the
// toy's OK; in the chart, the gift's landing watched, the free turn closed, back and "later".
#include "app/autoplay/moves.h"
#include "app/screen_point.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/settings.h"
#include "game/rewards/FortuneWheelManager.h"
#include "game/rewards/scr_giftAssign.h"

namespace {
// Which of the wheel's six prizes came up: the one whose picture the stored gift names.
std::string sector_won(MoveContext& c) {
    const auto* wheel = c.world().find_component<FortuneWheelManager>();
    const std::string gift = c.world().settings().get_string("gift");
    if (!wheel || gift.empty()) return "unknown";
    const engine::Ref<engine::Object>* prizes[] = {&wheel->toy1, &wheel->toy2, &wheel->toy3,
                                                   &wheel->toy4, &wheel->toy5, &wheel->toy6};
    for (int k = 0; k < 6; ++k) {
        const engine::Object* prize = prizes[k]->get();
        const auto* picture = prize ? prize->get_component<engine::SpriteRenderer>() : nullptr;
        if (picture && picture->sprite && picture->sprite->name == gift)
            return std::to_string(k + 1);
    }
    return "unknown";
}
}  // namespace

std::optional<Move> wheel_moves(MoveContext& c) {
    if (c.active("btn_ok")) {
        std::optional<Move> m = c.tap("btn_ok", 2.0f);
        if (m) m->note = "wheel sector " + sector_won(c);
        return m;
    }
    if (engine::Object* turn = c.active("Turn Gacha Button")) {
        const std::optional<engine::Vec2> at = screen_point_of(c.world(), *turn);
        // It waits off the screen's edge until the card is in; a turn takes eleven seconds.
        if (at && at->x > 0 && at->x < c.screen_size().x) return c.tap(*turn, 12.0f);
    }
    return c.tap("card", 1.5f);
}

std::optional<Move> collection_moves(MoveContext& c) {
    if (c.active("RateBox")) return c.tap("btn_later", 2.0f);
    if (c.active("pnl_SpinAgain")) return c.tap("btn_close", 1.0f);
    engine::Object* gift = c.active("gift");
    const auto* reveal = gift ? gift->get_component<scr_giftAssign>() : nullptr;
    // A child watches the toy fly into the chart before leaving.
    if (reveal && !reveal->prtPlayed) return std::nullopt;
    return c.tap("btn_back", 1.0f);
}
