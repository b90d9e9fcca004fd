#pragma once
// A bill sticker under the finger: pressed, it follows; let go anywhere, it is handed to its
// bag and flies onto it by itself. It is dragged once.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"

class ChangeChildsParent;
class StickerAutoMoveToPos;

class StickerDrag : public engine::Component {
    ENGINE_CLASS(StickerDrag)

  public:
    engine::Ref<ChangeChildsParent> _boy;
    engine::Ref<StickerAutoMoveToPos> _stickerMove;
    float deltaX = 0, deltaY = 0;
    bool moving = false, locked = false;
    engine::Ref<engine::Object> Hand;

    void start() override;
    void update() override;

  private:
    void let_go();
    engine::Ref<engine::Collider2D> collider_;
};
