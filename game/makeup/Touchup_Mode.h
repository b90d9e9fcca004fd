#pragma once
// The make-up department's handlers, called by the scene's buttons and animation events: the
// child chooses an area of the doll's face (lips, cheeks or eyelashes), colours it with the
// colour buttons (left buttons for the left side, right buttons for the right side), and
// finishes the step; the department's counter ends the department at its limit.
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/counters/SceneChangeWait.h"

class Touchup_Mode : public engine::Component {
    ENGINE_CLASS(Touchup_Mode)

  public:
    engine::Ref<engine::Object> blkpanel;
    engine::Ref<engine::Animator> LipTrans1;
    // The areas chosen so far; empty until chosen.
    engine::Ref<engine::Object> Lipredy;
    engine::Ref<engine::Object> EyelashL;
    engine::Ref<engine::Object> EyelashR;
    engine::Ref<engine::Object> CheekL;
    engine::Ref<engine::Object> CheekR;
    engine::Ref<engine::Object> Hairok1;
    engine::Ref<engine::Object> Hairok2;
    engine::Ref<engine::Object> Hairok3;
    engine::Ref<engine::Object> Tic;
    engine::Ref<SceneChangeWait> scw;
    // One hint per area (lips, cheeks, eyelashes): after each finished step the first area
    // still to do shows its hint, so the child always sees where to go next.
    std::vector<engine::Ref<engine::Object>> pointers;

    void start() override;

    enum class Area { none, lips, cheeks, eyelashes };
    // The area chosen last: the one the colour buttons colour.
    Area chosen() const { return chosen_; }

    // The colour of button 1 to 4 on an area, opaque.
    static engine::Color colour_of(int button, Area area);

    // Choosing an area.
    void Touch_Exp();
    void TouchCheek_Exp();
    void TouchEyelash_Exp();
    // Finishing the step on the area chosen last; it counts once the area took a colour.
    void fn();

    // Colour buttons: left side, right side.
    void ChangeColor() { colour_left(1); }
    void color_ChangeRight() { colour_right(1); }
    void ChangeColor_2() { colour_left(2); }
    void color_ChangeRight2right() { colour_right(2); }
    void ChangeColor_3() { colour_left(3); }
    void color_ChangeRight3right() { colour_right(3); }
    void ChangeColor_4() { colour_left(4); }
    void color_ChangeRight4right() { colour_right(4); }
    void Dflt_Color();

    void blkpnl_();
    void BtnClickOne();
    void Hair1_ok() { show(Hairok1); }
    void Hair2_ok() { show(Hairok2); }
    void Hair3_ok() { show(Hairok3); }
    void Scroll_menu();
    void TicMark();
    void YeaSound();
    void GreatSound();
    void partyFx();
    void Touch_ExpStop() {}
    void Lip1_RedStop() {}

  private:
    void choose(Area area);
    void set_pose(bool put);
    void colour_left(int button);
    void colour_right(int button);
    // A colour button of one side: the lips, or that side's cheek or eyelash, as chosen last.
    void colour_side(int button, engine::Object* cheek, engine::Object* eyelash);
    // False when there is nothing to colour.
    static bool paint(engine::Object* area_object, engine::Color colour);
    // The hint of the first area whose step is not counted yet, if it has one.
    engine::Object* next_pointer();
    void point_at_next();
    static void show(engine::Ref<engine::Object>& o);

    Area chosen_ = Area::none;
    // Areas whose step has been counted: a second tap of the step's button adds nothing.
    bool counted_[4] = {false, false, false, false};
    bool coloured_[4] = {false, false, false, false};
};
