#pragma once
// The list pop-up: the pictures of the two listed kinds, two check marks each. Every second
// mark rings; four marks switch the stage to the bill machine a moment later. At its start it
// also fills the department list with the trip's other departments.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/market/SwitchObjectActive.h"

class ActivateCheck;

class PopUpControllerVeg : public engine::Component {
    ENGINE_CLASS(PopUpControllerVeg)

  public:
    static int FindX;

    const engine::AudioClip* Ac = nullptr;
    engine::Ref<engine::AudioSource> As;
    engine::Ref<SwitchObjectActive> SAO;
    engine::Ref<ActivateCheck> Acheck1, Acheck2;
    engine::Ref<engine::Object> Ret1, Ret2;
    std::vector<engine::Ref<engine::Object>> obj;
    engine::Ref<engine::Object> A, B;
    int a = 0, b = 0;
    // The department list whose pictures show the trip's other departments, and this
    // department's level name.
    engine::Ref<engine::Object> departmentList;
    std::string LevelName = "Veggis";

    void awake() override;
    void start() override;
    void update() override;

    void increamentX();
    void SetThePos(engine::Object* main, engine::Object* t);
    bool swap_started() const { return swap_started_; }

  private:
    engine::Object* picture_of(int kind, engine::Object* marker);
    engine::Routine StartWait();
    bool swap_started_ = false;
};
