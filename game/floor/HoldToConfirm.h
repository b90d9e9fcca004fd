#pragma once
// A grown-up's press-and-hold: begin() starts the hold, cancel() ends it early; held for
// `holdSeconds` without a break, it runs `on_held` once. The ring image fills as the hold
// goes on and empties when let go, so the hand holding it sees how long is left, while a
// child's quick tap does nothing. Paired with a PressRelease on the same button.
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

class HoldToConfirm : public engine::Component {
    ENGINE_CLASS(HoldToConfirm)

  public:
    float holdSeconds = 1.5f;
    engine::Ref<engine::Image> ring;
    std::vector<engine::OperationBinding> on_held;

    void start() override;
    void update() override;
    void begin();
    void cancel();
    bool holding() const { return holding_; }

  private:
    void show(float fraction);
    bool holding_ = false;
    float held_for_ = 0;
};
