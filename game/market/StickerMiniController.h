#pragma once
// Which bill sticker the machine prints: a right press sets the kind, and the print's
// animation events show that sticker and the hand that shows where it goes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class StickerMiniController : public engine::Component {
    ENGINE_CLASS(StickerMiniController)

  public:
    static int tag;

    std::vector<engine::Ref<engine::Object>> billObj;
    engine::Ref<engine::Object> Hand;

    void SetTag(int tagID) { tag = tagID; }
    void SetActiveThtObj();
    void SetHandActive();
};
