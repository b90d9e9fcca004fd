#pragma once
// The title's play and exit buttons. Play swaps the menu panel for the loading panel and
// loads the store floor in the background, filling the bar to full by the time the load
// reports 0.9 (the most a background load shows before its switch).
#include <memory>

#include "engine/core/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

class Menu : public engine::Component {
    ENGINE_CLASS(Menu)

  public:
    engine::Ref<engine::Image> loadingBarImage;
    engine::Ref<engine::Object> menu;
    engine::Ref<engine::Object> loadingBar;
    int SceneToGoINT = 0;

    void Play();
    void Exit();

    // One look at the load's progress (0 to 0.9 before the switch).
    void show_progress(float load_progress);

    // The last Play could not load its scene: the menu is back and the loading panel hidden,
    // so the child can simply tap play again.
    bool load_failed() const { return load_failed_; }

  private:
    engine::Routine enum_load();
    std::shared_ptr<const engine::SceneLoad> load_;
    float shown_ = 0;
    bool load_failed_ = false;
};
