#pragma once
// A bill sticker's flight onto its bag. On arrival the machine's buttons come back for the
// next kind (once per machine), and on the next frame the bag moves on towards the cart.
#include "engine/core/component.h"
#include "engine/core/object.h"

class BagToComeCt;
class BtSpawn;

class StickerAutoMoveToPos : public engine::Component {
    ENGINE_CLASS(StickerAutoMoveToPos)

  public:
    // Arrivals that brought the buttons back; the machine clears it as it starts.
    static int _i;

    bool autoGo = false;
    int speed = 10;
    engine::Ref<engine::Object> target;
    int tagName = 0;
    engine::Ref<BagToComeCt> BTC;
    engine::Ref<BtSpawn> btpsawn;
    bool _atLeastOnceEntereded = false;

    void start() override;
    void update() override;

    void SetAutoGo() { autoGo = true; }
};
