/*
 * Flies a sticker to its target at a steady speed and finishes over two frames. SetAutoGo starts
 * the flight, and update moves the sticker until it is within 0.001 of the target. That frame ends
 * the flight, and the next one calls the bag animation and destroys this component.
 */
#include "game/market/StickerAutoMoveToPos.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/BagToComeCt.h"
#include "game/market/BtSpawn.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(StickerAutoMoveToPos)

int StickerAutoMoveToPos::_i = 0;

void StickerAutoMoveToPos::describe(engine::ClassBuilder<StickerAutoMoveToPos>& c) {
    c.field("autoGo", &StickerAutoMoveToPos::autoGo);
    c.field("speed", &StickerAutoMoveToPos::speed);
    c.field("target", &StickerAutoMoveToPos::target);
    c.field("tagName", &StickerAutoMoveToPos::tagName);
    c.field("BTC", &StickerAutoMoveToPos::BTC);
    c.field("btpsawn", &StickerAutoMoveToPos::btpsawn);
    c.operation("SetAutoGo", &StickerAutoMoveToPos::SetAutoGo);
}

void StickerAutoMoveToPos::start() {
    autoGo = false;
    _atLeastOnceEntereded = false;
}

void StickerAutoMoveToPos::update() {
    if (autoGo) {
        // A missing target counts as an arrival, so the buttons and the bag still get their calls.
        if (!target) {
            market::report(*this, "StickerAutoMoveToPos", "target is not set; it lands here");
        } else {
            // The target is read afresh each frame, so the flight follows it if it moves.
            const engine::Vec3 at = object().position();
            const engine::Vec3 to = target->position() - at;
            const float distance = to.length();
            // At speed 10 and a frame of 0.02 s the step is 0.2: from 5 away the sticker covers
            // 0.2 / 5 of the way, and from 0.15 away it lands exactly. A distance of 0 also takes
            // the landing branch and is never divided by.
            const float step = static_cast<float>(speed) * world().clock().delta_time();
            object().set_position(distance <= step ? target->position()
                                                   : at + to * (step / distance));
            if ((target->position() - object().position()).length() >= 0.001f) return;
        }
        autoGo = false;
        _atLeastOnceEntereded = true;
        if (_i == 0) {
            if (BtSpawn* machine = btpsawn.get()) machine->MakeItToPos();
            _i = 1;
        }
        return;
    }
    if (!_atLeastOnceEntereded) return;
    if (BagToComeCt* bags = BTC.get())
        bags->__playAnimeToBagPos(tagName);
    else
        market::report(*this, "StickerAutoMoveToPos", "BTC is not set; the bag stays");
    world().destroy(*this);
}
