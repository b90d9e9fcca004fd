#pragma once
// The daily products department's counter. At its limit it closes the department: `obj` is
// hidden, the floor's other doors take taps again, the loader screen `callloading` starts
// over and carries the child back to the store floor, and the chosen cart's sound is on
// again. A scene without a loader screen that loads by itself is taken back directly.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "game/counters/DepartmentItemCounter.h"

class SCW_Product : public CountedPerClass<SCW_Product> {
    ENGINE_CLASS(SCW_Product)

  public:
    std::string LevelName = "General_Products";  // set in the scene
    engine::Ref<engine::Object> callloading;
    engine::Ref<engine::Object> Bevobj1;
    engine::Ref<engine::Object> Cakeobj2;
    engine::Ref<engine::Object> Candyobj3;
    engine::Ref<engine::Object> Vegobj4;
    const engine::Sprite* spr = nullptr;

    static constexpr int store_floor_index = 2;

    // Starts the count again (bound in the scene).
    void fn_reset();
    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);

  protected:
    float leave_wait() const override { return 1; }
    void closing_steps() override;
    void on_counted(int count) override;

    engine::Routine WaitAf();

  private:
    // The loader screen will load a scene on its own once shown.
    bool loader_takes_the_child_back() const;
};
