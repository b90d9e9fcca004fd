#include "game/checkout/TouchAndContinueAn.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

ENGINE_REGISTER(TouchAndContinueAn)

void TouchAndContinueAn::describe(engine::ClassBuilder<TouchAndContinueAn>& c) {
    c.field("An", &TouchAndContinueAn::An);
    c.field("Hand1", &TouchAndContinueAn::Hand1);
    c.field("i", &TouchAndContinueAn::i);
    c.operation("PlayAnimation", &TouchAndContinueAn::PlayAnimation);
}

void TouchAndContinueAn::PlayAnimation() {
    if (_lockthis || (i != 0 && i != 1)) return;
    i = 1;
    _lockthis = true;
    start_routine(WaitToReleaseLock(), "WaitToReleaseLock");
    if (engine::Object* hand = Hand1.get()) hand->set_active(false);
    start_routine(PlayInOne(), "PlayInOne");
}

engine::Routine TouchAndContinueAn::WaitToReleaseLock() {
    co_await engine::wait_seconds(lock_time);
    _lockthis = false;
}

engine::Routine TouchAndContinueAn::PlayInOne() {
    co_await engine::wait_seconds(play_delay);
    if (c == 2) {
        if (engine::Object* paid = world().find("txt_paid"))
            if (auto* t = paid->get_component<engine::Text>()) t->text = "PAID";
        // The pad played "2" itself when the PIN was complete: that is the green button on
        // the screen. Playing it again would take the button away and bring it back for a
        // second tap, so the one tap on it pays and the receipt prints at once.
        --c;
    }
    if (engine::Animator* terminal = An.get()) terminal->play(std::to_string(c));
    --c;
}
