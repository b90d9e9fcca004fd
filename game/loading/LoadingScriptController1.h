#pragma once
// A plain loader for a button or an animation event: loads a scene by index in the
// background and shows the load's progress on a bar as it comes.
#include <memory>

#include "engine/core/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

class LoadingScriptController1 : public engine::Component {
    ENGINE_CLASS(LoadingScriptController1)

  public:
    engine::Ref<engine::Image> slide;
    int load = 0;

    void LoadingScreenEg(int lof);

    // The last load could not be made; the loader's object has been hidden again.
    bool load_failed() const { return load_failed_; }

  private:
    engine::Routine loading_sequence();
    std::shared_ptr<const engine::SceneLoad> load_op_;
    bool load_failed_ = false;
};
