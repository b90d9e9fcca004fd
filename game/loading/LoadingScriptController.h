#pragma once
// The loader screen of the doors and of the departments' exits: loads a scene in the
// background and fills the screen's progress bar, never letting it move back.
//
// A door loader (flag != 0) waits for changeScene, called by the door's hook; an exit
// loader (flag 0) loads `chl` as soon as its screen is first shown.
#include <memory>

#include "engine/core/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

class LoadingScriptController : public engine::Component {
    ENGINE_CLASS(LoadingScriptController)

  public:
    engine::Ref<engine::Image> slide;
    int chl = 0;
    int flag = 0;
    int _ch = 0;

    void start() override;
    void changeScene(int x);

    // One look at the load's progress: the bar follows only when it does not go back.
    void show_progress(float progress);
    float best_progress() const { return best_; }

    // The last load could not be made (its scene is not in the build or its file is bad).
    // The screen has hidden itself again, so whoever showed it can give the child the game
    // back.
    bool load_failed() const { return load_failed_; }

  private:
    engine::Routine loading_sequence();
    std::shared_ptr<const engine::SceneLoad> load_;
    float best_ = 0;
    bool load_failed_ = false;
};
