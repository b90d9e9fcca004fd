#pragma once
// The make-up department's wrong-choice handlers: a tool that does not belong on a face swaps
// the doll for the wrong-choice doll, which shakes her head with its voices, and then the doll
// comes back as she was.
#include "engine/core/component.h"
#include "engine/core/object.h"

class Btnwrong_Script : public engine::Component {
    ENGINE_CLASS(Btnwrong_Script)

  public:
    engine::Ref<engine::Object> Dolly_wrong;
    engine::Ref<engine::Object> Dolly_Idel;
    engine::Ref<engine::Object> lip_;
    engine::Ref<engine::Object> eyeL;
    engine::Ref<engine::Object> eyeR;

    void wrong();
    void wrongF();
    void Char_Disabling();
    void wrong1();
    void wrong2();
    void TryAgain();

  private:
    void set_wrong_pose(bool on);
};
