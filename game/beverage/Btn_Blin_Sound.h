#pragma once
// The vending machine's buttons and celebrations: a click, the star's common cheer, and a
// party that stays quiet for the first drink of a visit and goes off for the next, each with
// the next clap of its list.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class Btn_Blin_Sound : public engine::Component {
    ENGINE_CLASS(Btn_Blin_Sound)

  public:
    // Class-wide, once per visit: whether the first party call has come, the next clap.
    static inline int x = 0;
    static inline int i = 0;

    engine::Ref<engine::Object> Blr_panel;
    engine::Ref<engine::Object> Obj_panelDeactive;
    std::vector<const engine::AudioClip*> Ac;
    engine::Ref<engine::AudioSource> AudioS;  // of "Clapsnd"

    void start() override;

    void btnBlink();
    void StarFxCommon();
    void particleFx();
    void Panel_Blr();

  private:
    static inline std::uint64_t visit_ = 0;
};
