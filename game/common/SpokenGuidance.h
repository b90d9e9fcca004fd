#pragma once
// What every scene says to a child who cannot read: what to do as the scene opens, the same
// again when the child has done nothing for a while, and praise in a few lines, not one.
//
// `lines` are the scene's instructions, its own voice sources: the first is said as the scene
// opens (unless the scene says it itself: `sayFirst` false), and whichever of them was heard
// last is said again after `idleSeconds` without a touch (time while a voice or a lasting
// effect sounds does not count: see Audio::quiet). No hint comes while any object of `quietWhile`
// is active (the celebration, the loader). Each time `praise` has finished, its clip changes to the
// next line of `praisePool`, in turn through the whole trip: never the same twice running, and
// without drawing on the game's random source, so a seed plays the same trip with the guidance as
// without it.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class SpokenGuidance : public engine::Component {
    ENGINE_CLASS(SpokenGuidance)

  public:
    std::vector<engine::Ref<engine::AudioSource>> lines;
    bool sayFirst = true;
    float openingDelay = 0.8f;
    float idleSeconds = 9;
    std::vector<engine::Ref<engine::Object>> quietWhile;
    engine::Ref<engine::AudioSource> praise;
    std::vector<const engine::AudioClip*> praisePool;

    void start() override;
    void update() override;

    // How many praises the trip has heard (class-wide): the next is the pool's line after.
    static int praisesHeard;

  private:
    bool touched() const;
    bool hint_allowed() const;
    void follow_lines();
    void next_praise();
    float idle_ = 0;
    int current_ = 0;                     // the instruction heard last
    std::vector<engine::SoundId> heard_;  // each line's last sound
    bool praising_ = false;
};
