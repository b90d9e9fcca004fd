#pragma once
// Loads the scene at build index `num`, from a button, an animation or a tap on its collider.
#include "engine/core/component.h"

class CakeScene : public engine::Component {
    ENGINE_CLASS(CakeScene)

  public:
    int num = 2;
    int numSaved = 0;
    int Scene_Saved = 0;

    void awake() override;

    void ______load();
    void ToSub_scene();
    void To_MainScene();
    // The tap on its own collider.
    void on_tapped();
};
