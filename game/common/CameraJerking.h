#pragma once
// Shakes an object (a camera, mostly) for a while when asked: every frame of the shake it
// drifts toward a random point around where it stood, then snaps back when time is up.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CameraJerking : public engine::Component {
    ENGINE_CLASS(CameraJerking)

  public:
    engine::Ref<engine::Object> camTransform;  // unset: the own object
    float shakeDuration = 0;                   // seconds left of the current shake
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    bool shaketrue = false;
    engine::Vec3 originalPos;
    float originalShakeDuration = 0;

    void awake() override;
    void on_enable() override;
    void update() override;

    void shakecamera();
};
