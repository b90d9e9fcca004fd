#pragma once
// The cart at the counter ("Cart"): shows the trip's goods in its empty slots, keeps the
// running total, and drives off to the left once every good is scanned.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "game/trip/trip_records.h"

class scr_toCart : public engine::Component {
    ENGINE_CLASS(scr_toCart)

  public:
    std::vector<engine::Ref<engine::SpriteRenderer>> items;
    // The trip's cart list, read once at start; empty outside a trip.
    std::vector<CartItem> cart_item;
    bool moveOut = false;
    // The longest side, in world units, a good may take in the cart: the goods lie side by
    // side in cells of this size, so none covers another and each is one clear tap. A good
    // drawn larger is shrunk to fit; 0 leaves every good at its cart size.
    float slotSize = 0;
    // The side of a slot's "tick" once the good is scanned, in world units, whatever the
    // good's own size.
    float tickSize = 0;

    static constexpr float drive_speed = 0.01f * 500;  // units a second, to the left
    static constexpr float shown_scale = 0.8f;         // of the good's cart size

    void start() override;
    void update() override;
    void fn_startMove();

    // The amount scanned so far, starting from the scene's starting text of "cash".
    int total() const { return total_; }
    int add_to_total(int price) { return total_ += price; }
    // How many goods found a slot.
    int shown_goods() const { return shown_; }

    // The counter is done: the hint goes, the payment step comes in and the cart leaves.
    // Runs once; later calls do nothing.
    void finish_counter();
    bool counter_finished() const { return finished_; }

    // The "Cart" of the scene, or nullptr.
    static scr_toCart* find(engine::World& world);

  private:
    void show_chosen_cart();
    void fit_into_slot(engine::SpriteRenderer& slot) const;
    int total_ = 0;
    int shown_ = 0;
    bool finished_ = false;
};
