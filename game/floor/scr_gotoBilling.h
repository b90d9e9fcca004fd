#pragma once
// The checkout door ("bill cabin"). Once every department of the list is finished the
// completed list opens on the tablet, the cart walks to x = 0 and the billing scene loads
// through the door's loader screen. A tap on the door before then rattles it (its animator's
// "locked" state) and says how many shops of the list are still to visit ("aud_left_1" to
// "aud_left_6").
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "game/loading/ChangeLoad_____BLAAAA.h"

class scr_gotoBilling : public engine::Component {
    ENGINE_CLASS(scr_gotoBilling)

  public:
    int levelToLoad = 12;
    const engine::Sprite* loadingBg = nullptr;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Animator> anim;
    int x_pos = -1;
    static constexpr float c_speed = 15;
    engine::Ref<ChangeLoad_____BLAAAA> loader;

    static constexpr float tablet_delay = 1;  // seconds to the tablet's reopening
    static constexpr float walk_delay = 5;    // seconds more to the start of the walk
    static constexpr float load_delay = 1;    // seconds from the arrival to the loader

    void start() override;
    void update() override;
    void fn_level_click();
    // The door's tap binding.
    void fn_door_tap();
    // Listed departments not finished yet; -1 before the list is drawn.
    static int departments_left(engine::World& world);

    bool busy() const { return running_; }

  private:
    engine::Routine enum_billing();
    engine::Routine enum_load();
    bool running_ = false;
    int touch_moved_ = -1;  // of `anim`, resolved when the walk takes the cart
    engine::Ref<LoadingScriptController> watched_;
};
