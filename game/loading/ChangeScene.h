#pragma once
// A button's plain scene change, by the index or the name set in the scene.
#include <string>

#include "engine/core/component.h"

class ChangeScene : public engine::Component {
    ENGINE_CLASS(ChangeScene)

  public:
    std::string scene_name;
    int scene_id = 0;

    void _using_sceneID();
    void _using_sceneName();
};
