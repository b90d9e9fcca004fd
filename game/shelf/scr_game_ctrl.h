/*
 * Supplies what the toys shelf does its own way: ShelfPickingGame runs the round and calls these
 * overrides for picture sizes, sounds and the mark on a picked good.
 */
#pragma once
// The toys department's shelf picking game.
#include "game/shelf/shelf_picking_game.h"

class scr_game_ctrl : public ShelfPickingGame {
    ENGINE_CLASS(scr_game_ctrl)

  public:
    engine::Ref<engine::AudioSource> _starFxSfx;
    engine::Ref<engine::AudioSource> draggingSound;

    void awake() override;

  protected:
    float centre_size(const engine::Sprite* picture) const override;
    float shrink_factor(const engine::Sprite* picture) const override;
    void right_tap_sounds(engine::AudioSource* good_voice) override;
    void start_picked_mark(engine::Object& good) override;
    void tick_sounds() override;
    // Both rows enter the cart at the same size.
    float cart_size(int) const override { return 2; }

    engine::Routine enum_disableAud(engine::Ref<engine::AudioSource> audObj);
};
