#pragma once
// The daily products department's shelf picking game: the goods go into the cart at the
// size they stand on the shelf, a little larger.
#include "game/shelf/shelf_picking_game.h"

class scr_dpCtrl : public ShelfPickingGame {
    ENGINE_CLASS(scr_dpCtrl)

  public:
    static constexpr float cart_scale = 1.3f;

    float sprSize1 = 0;
    float sprSize2 = 0;

    void fn_passToCart(const engine::Sprite* spr, float size,
                       const engine::AudioClip* aud) override;

  protected:
    float centre_size(const engine::Sprite*) const override { return 2; }
    float shrink_factor(const engine::Sprite*) const override { return 1.1f; }
    void record_row_size(int row, const engine::Object& good) override;
    void start_picked_mark(engine::Object& good) override;
    float cart_size(int row) const override { return row == 0 ? sprSize1 : sprSize2; }

    engine::Routine enum_disableAudio(engine::Ref<engine::Object> btnobj);
};
