#include "game/market/SwitchObjectActive.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(SwitchObjectActive)

int SwitchObjectActive::_item1 = 99;
int SwitchObjectActive::_item2 = 99;

void SwitchObjectActive::describe(engine::ClassBuilder<SwitchObjectActive>& c) {
    c.field("o1", &SwitchObjectActive::o1);
    c.field("o2", &SwitchObjectActive::o2);
    c.field("array2", &SwitchObjectActive::array2);
    c.field("Change", &SwitchObjectActive::Change);
    c.operation("Swap", &SwitchObjectActive::Swap);
    c.operation("SetItem1", &SwitchObjectActive::SetItem1);
    c.operation("SetItem2", &SwitchObjectActive::SetItem2);
    c.operation("RandomIntPos", &SwitchObjectActive::RandomIntPos);
}

void SwitchObjectActive::awake() {
    _item1 = 99;
    _item2 = 99;
    if (!Change) return;
    if (o1) o1->set_active(true);
    if (o2) o2->set_active(false);
}

void SwitchObjectActive::Swap() {
    if (!o1 || !o2) market::report(*this, "SwitchObjectActive", "a stage (o1 or o2) is not set");
    if (o1) o1->set_active(false);
    if (o2) o2->set_active(true);
}

void SwitchObjectActive::RandomIntPos() {
    // The machine reads six slots; a shorter saved order is padded so every slot exists.
    if (array2.size() < 6) {
        market::report(*this, "SwitchObjectActive", "array2 is shorter than six; padded");
        for (int v = static_cast<int>(array2.size()); array2.size() < 9; ++v) array2.push_back(v);
    }
    array2[0] = _item1;
    array2[1] = _item2;
    for (int slot = 2; slot <= 5; ++slot) array2[static_cast<std::size_t>(slot)] = RandomIntPosy();
}

int SwitchObjectActive::RandomIntPosy() {
    // Slots not yet drawn in this pass still hold their earlier values, and those are refused
    // as well: the four drawn kinds always differ from each other and from the listed two.
    auto free = [&](int v) {
        return v != array2[2] && v != _item1 && v != _item2 && v != array2[3] && v != array2[4] &&
               v != array2[5];
    };
    for (int tries = 0; tries < 256; ++tries) {
        const int v = world().random().range(1, 9);
        if (free(v)) return v;
    }
    // Only a saved order that already holds every kind gets here: never spin for ever.
    for (int v = 1; v <= 8; ++v)
        if (free(v)) return v;
    market::report(*this, "SwitchObjectActive", "no kind left for the button order");
    return 0;
}
