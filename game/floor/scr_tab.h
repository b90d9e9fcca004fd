#pragma once
// The shopping-list tablet ("tab"). On a new trip it grows open once a cart is picked, shows
// the six departments of the trip over a dark backdrop for 3 s, and flies away shrinking;
// then the arrows, the drag input and the menu list appear. At the end of the trip the
// checkout reopens it, silently, with the list complete.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/scroll_view.h"
#include "game/trip/trip_records.h"

class scr_tab : public engine::Component {
    ENGINE_CLASS(scr_tab)

  public:
    engine::Ref<engine::Object> Button_R;
    engine::Ref<engine::Object> Button_L;
    engine::Ref<engine::Object> Player_Trolly;
    engine::Ref<engine::Object> Player_HandBasket_0;
    engine::Ref<engine::Object> tab_bg;
    std::string stage;  // "scale_up", "scale_down" or empty
    engine::Ref<engine::ScrollView> menu_list;
    std::vector<lvlDetails>* lvl_detail = nullptr;
    float para = 0;
    engine::Ref<engine::Animator> anim;
    bool finish = false;
    static float c_scale_speed;
    static float c_speed;

    static constexpr float open_scale = 0.3f;
    // Open on a new trip long enough to hear "Here is your shopping list!" and see the six
    // pictures; the arrows and the drag wait for it. The completed list at the end stays
    // as long as the billing walk waits before it starts.
    static constexpr float open_seconds = 3;
    static constexpr float open_seconds_done = 5;

    void start() override;
    void update() override;
    void fn_scaleUp();
    // On screen: opening, open or flying away.
    bool showing() const;

  private:
    engine::Routine enum_close();
    void grow(float dt);
    void shrink(float dt);
    bool a_cart_is_active() const;
    int finish_id_ = -1;  // of `anim`'s "finish"
};
