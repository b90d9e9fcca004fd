#pragma once
// A candy pack filled from the jar on its side: a tap on the open jar (or on the pack) pours
// that jar's sweets into it, so the filled pack shows what was poured. Only the drawn candy
// set's jars are shown; the pack pours from whichever of its jars is open.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/common/AnimatorSeqBoolController.h"
#include "game/counters/SCW_Candy.h"

class CandyPackFill : public engine::Component {
    ENGINE_CLASS(CandyPackFill)

  public:
    // Parallel lists, one entry per candy set: the jar, the pack full of its sweets, the sweet.
    std::vector<engine::Ref<engine::Object>> jars;
    std::vector<const engine::Sprite*> fullPictures;
    std::vector<const engine::Sprite*> sweets;
    engine::Ref<engine::SpriteRenderer> full;     // the filled pack's picture
    engine::Ref<engine::ParticleSystem> pour;     // the sweets falling into the pack
    engine::Ref<AnimatorSeqBoolController> fill;  // starts the pack's filling animation
    // Per candy set as well: the shop's bag shown at the end and the one that goes into the
    // cart, so both hold the sweets that were poured.
    std::vector<const engine::Sprite*> goodPictures;
    std::vector<const engine::Sprite*> cartPictures;
    engine::Ref<engine::SpriteRenderer> good;
    engine::Ref<SCW_Candy> counter;
    // Said once the pack is full while another pack still waits (after the praise).
    engine::Ref<engine::AudioSource> nextVoice;
    float nextVoiceDelay = 5;

    void Pour();
    bool poured() const { return poured_; }

  private:
    engine::Routine name_the_other_jar();
    bool poured_ = false;
};
