#pragma once
// The market's idle hint: when nobody has touched the screen for `idleSeconds`, an arrow
// appears at the stand of the first listed kind still to take and its name is said; the next
// touch hides it and the wait starts again.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class StandPointer : public engine::Component {
    ENGINE_CLASS(StandPointer)

  public:
    float idleSeconds = 7;
    // The arrow, moved to the stand it points at; hidden until the wait is over.
    engine::Ref<engine::Object> pointer;
    // Where the arrow stands from the stand's middle.
    engine::Vec2 offset{0, -0.95f};
    // The stands of kinds 1 to 8, and each kind's spoken name.
    std::vector<engine::Ref<engine::Object>> stands;
    std::vector<const engine::AudioClip*> names;
    engine::Ref<engine::AudioSource> voice;

    void start() override;
    void update() override;

  private:
    void point();
    float idle_ = 0;
};
