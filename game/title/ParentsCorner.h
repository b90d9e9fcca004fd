#pragma once
// The grown-ups' corner inside the info panel, behind the parental gate: a volume for each
// kind of sound (music, effects, voice) in steps with - and + buttons, the spoken guidance on
// or off, and the store links, whose buttons hide when their link is unset. Everything is
// kept in the stored settings by the audio mix and applied at once.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

class ParentsCorner : public engine::Component {
    ENGINE_CLASS(ParentsCorner)

  public:
    static constexpr float step = 0.2f;

    // Bars whose fill shows each volume.
    engine::Ref<engine::Image> musicBar;
    engine::Ref<engine::Image> effectsBar;
    engine::Ref<engine::Image> voiceBar;
    // Shown while the spoken guidance is on, and while it is off.
    engine::Ref<engine::Object> guidanceOn;
    engine::Ref<engine::Object> guidanceOff;
    // Played after a change so the grown-up hears the new level; may be unset.
    engine::Ref<engine::AudioSource> effectsSample;
    engine::Ref<engine::AudioSource> voiceSample;
    // Link buttons, hidden when their link is unset: the rating page, and the game's page in
    // the iPhone and iPad store.
    engine::Ref<engine::Object> rateButton;
    engine::Ref<engine::Object> storePageButton;

    // The argument is the kind: "music", "effects" or "voice".
    void VolumeUp(std::string kind);
    void VolumeDown(std::string kind);
    void ToggleGuidance();
    void fn_refresh();

    void on_enable() override;

  private:
    void change(const std::string& kind, float by);
};
