#pragma once
// The child's one setting: all sound on or off. The button shows a speaker with waves when
// on and a crossed speaker when off, so the state is never told by colour alone.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class SoundToggle : public engine::Component {
    ENGINE_CLASS(SoundToggle)

  public:
    engine::Ref<engine::Object> onMark;
    engine::Ref<engine::Object> offMark;
    // Says so when the sound comes back on; may be unset.
    engine::Ref<engine::AudioSource> onSound;

    void Toggle();

    void start() override;

  private:
    void show();
};
