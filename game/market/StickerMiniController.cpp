/*
 * Shows the bill sticker at the index last given to SetTag, and the hand. The index is static and
 * so shared by all instances; SetTag must come before SetActiveThtObj, which uses whatever it
 * holds at that moment.
 */
#include "game/market/StickerMiniController.h"

#include <string>

#include "engine/core/describe.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(StickerMiniController)

int StickerMiniController::tag = 0;

void StickerMiniController::describe(engine::ClassBuilder<StickerMiniController>& c) {
    c.field("billObj", &StickerMiniController::billObj);
    c.field("Hand", &StickerMiniController::Hand);
    c.operation("SetTag", &StickerMiniController::SetTag);
    c.operation("SetActiveThtObj", &StickerMiniController::SetActiveThtObj);
    c.operation("SetHandActive", &StickerMiniController::SetHandActive);
}

void StickerMiniController::SetActiveThtObj() {
    // The tag is the index as it stands, with nothing taken off: tag 3 shows billObj[3]. An index
    // out of range and an empty slot both end in the report.
    engine::Object* bill = tag >= 0 && static_cast<std::size_t>(tag) < billObj.size()
                               ? billObj[static_cast<std::size_t>(tag)].get()
                               : nullptr;
    if (!bill)
        return market::report(*this, "StickerMiniController",
                              "no bill sticker at index " + std::to_string(tag));
    bill->set_active(true);
}

void StickerMiniController::SetHandActive() {
    if (Hand) Hand->set_active(true);
}
