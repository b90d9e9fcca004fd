#pragma once
// Scene changes whose index or name comes with the button's call.
#include <string>

#include "engine/core/component.h"

class sceneShopping : public engine::Component {
    ENGINE_CLASS(sceneShopping)

  public:
    void GotoSceneID(int SceneID);
    void GotoSceneString(std::string SceneID);
};
