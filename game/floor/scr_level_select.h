#pragma once
// A department door. A tap on the door of a listed, unfinished department walks the cart to
// it, remembers where the cart stood, opens the door and loads the department through the
// door's loader screen. Other doors only answer with a sound.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/loading/ChangeLoad_____BLAAAA.h"

class scr_level_select : public engine::Component {
    ENGINE_CLASS(scr_level_select)

  public:
    int levelToLoad = 0;
    const engine::Sprite* loadingBg = nullptr;
    std::string animName = "opening";
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Animator> anim;
    int x_pos = -1;
    static constexpr float c_speed = 15;
    engine::Ref<ChangeLoad_____BLAAAA> loader;

    void start() override;
    void update() override;

    void fn_level_click();
    bool fn_checkIfActive() const;
    bool fn_checkIfFinish() const;

    // From the tap to the scene load (or to the load giving up): the cart belongs to this
    // door meanwhile.
    bool busy() const { return (x_pos >= 0 && player) || opening_; }
    // Any door or the checkout door is taking the cart somewhere (a second tap must not pull
    // the cart two ways), or the shopping list covers the floor: no door walk starts.
    static bool any_walk_running(engine::World& world);

  private:
    engine::Routine enum_open();
    void give_floor_back();
    bool opening_ = false;
    int touch_moved_ = -1;  // of `anim`, resolved when the tap takes the cart
    engine::Ref<LoadingScriptController> watched_;
};
