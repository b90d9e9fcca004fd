/*
 * Deals the six ordered vegetable buttons to their slots, switches them on one by one and plays
 * the machine's sounds. The order is read from the SwitchObjectActive holder at each use and must
 * be filled before start(), which hides the kinds outside it. Each placed button gets its own
 * timed routine; these share one growing delay, and switching goes through the button's
 * ScaleChange.
 */
#include "game/market/BtSpawn.h"

#include <string>
#include <utility>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/ScaleChange.h"
#include "game/market/StickerAutoMoveToPos.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(BtSpawn)

void BtSpawn::describe(engine::ClassBuilder<BtSpawn>& c) {
    c.field("vegBt", &BtSpawn::vegBt);
    c.field("posOfBt", &BtSpawn::posOfBt);
    c.field("getTheValues", &BtSpawn::getTheValues);
    c.field("array1", &BtSpawn::array1);
    c.field("shuffleSlots", &BtSpawn::shuffleSlots);
    c.field("As1", &BtSpawn::As1);
    c.field("AcBeep", &BtSpawn::AcBeep);
    c.field("As2", &BtSpawn::As2);
    c.field("AcWrong", &BtSpawn::AcWrong);
    c.field("AcCorrect", &BtSpawn::AcCorrect);
    c.operation("MakeItToPos", &BtSpawn::MakeItToPos);
    c.operation("TurnOffTheAnimation", &BtSpawn::TurnOffTheAnimation);
    c.operation("PlayBeep", &BtSpawn::PlayBeep);
    c.operation("PlayWrong", &BtSpawn::PlayWrong);
    c.operation("PlayCorrect", &BtSpawn::PlayCorrect);
}

// Returns the holder's own array by reference, so a change there shows here at once; the static
// empty vector keeps the reference valid when there is no holder.
const std::vector<int>& BtSpawn::array2() const {
    static const std::vector<int> none;
    const SwitchObjectActive* holder = getTheValues.get();
    return holder ? holder->array2 : none;
}

// Kinds count from 1 and the vector from 0, so kind 8 is vegBt[7]. An unset entry also gives null.
engine::Object* BtSpawn::button_of(int kind) const {
    if (kind < 1 || static_cast<std::size_t>(kind) > vegBt.size()) return nullptr;
    return vegBt[static_cast<std::size_t>(kind - 1)].get();
}

// Only the first six entries count: the holder's array is nine long by default, and the rest is
// not on the machine.
bool BtSpawn::in_order(int kind) const {
    const std::vector<int>& order = array2();
    for (std::size_t k = 0; k < 6 && k < order.size(); ++k)
        if (order[k] == kind) return true;
    return false;
}

void BtSpawn::start() {
    delay = 0;
    // One re-placing of the buttons per machine: the first sticker's arrival brings them back
    // for the second kind; the second sticker's must not bring them back after the end.
    StickerAutoMoveToPos::_i = 0;
    // Without a holder the order is empty: the loop below then hides the buttons of kinds 1 to 8,
    // and MakeItToPos() returns early.
    if (!getTheValues) market::report(*this, "BtSpawn", "getTheValues is not set; no buttons");
    // The two kinds outside the order have no slot: they stay hidden.
    for (int kind = 1; kind <= 8; ++kind)
        if (engine::Object* bt = button_of(kind); bt && !in_order(kind)) bt->set_active(false);
    MakeItToPos();
}

void BtSpawn::MakeItToPos() {
    const std::vector<int>& order = array2();
    // Seven entries are needed in array1 because entry 0 is never used as a slot.
    if (order.size() < 6 || array1.size() < 7) return;
    if (shuffleSlots) shuffle_slots();
    for (i = 0; i <= 5; ++i)
        UpdatePosOfObject(array1[static_cast<std::size_t>(i + 1)],
                          order[static_cast<std::size_t>(i)], i);
}

void BtSpawn::shuffle_slots() {
    // Fisher-Yates over the six slots (entries 1 to 6), from the world's seeded source.
    engine::Random& random = world().random();
    for (int k = 6; k > 1; --k) {
        // The upper bound is exclusive: the first pass draws from 1 to 6, and drawing k itself
        // leaves that entry in place.
        const int pick = random.range(1, k + 1);
        std::swap(array1[static_cast<std::size_t>(k)], array1[static_cast<std::size_t>(pick)]);
    }
}

void BtSpawn::UpdatePosOfObject(int arr1, int arr2, int index) {
    // With x at its initial -1 this holds for each index from 0 to 5; a higher x would leave the
    // buttons up to that index where they stand.
    if (x < index) {
        engine::Object* bt = button_of(arr2);
        const bool slot_ok = arr1 >= 1 && static_cast<std::size_t>(arr1) <= posOfBt.size();
        engine::Object* slot =
            slot_ok ? posOfBt[static_cast<std::size_t>(arr1 - 1)].get() : nullptr;
        if (!bt || !slot)
            market::report(*this, "BtSpawn", "no button or slot for kind " + std::to_string(arr2));
        else
            bt->transform.position = slot->transform.position;
    }
    start_routine(NewThread(arr2), "NewThread");
}

engine::Routine BtSpawn::NewThread(int arr2) {
    // As start() zeroes delay, the first six buttons come on after about 0.2, 0.4 and so on up to
    // 1.2 seconds.
    delay += 0.2f;
    co_await engine::wait_seconds(delay);
    switch_button(arr2, true);
}

engine::Routine BtSpawn::WaitToComplete() {
    co_await engine::wait_seconds(1.5f);
    AudioReady = true;
}

void BtSpawn::switch_button(int kind, bool on) {
    engine::Object* bt = button_of(kind);
    ScaleChange* sc = bt ? bt->get_component<ScaleChange>() : nullptr;
    if (!sc) return;
    on ? sc->SetScaleSelectionFalse() : sc->SetScaleSelectionTrue();
}

void BtSpawn::TurnOffTheAnimation() {
    const std::vector<int>& order = array2();
    for (std::size_t k = 0; k < 6 && k < order.size(); ++k) switch_button(order[k], false);
}

void BtSpawn::PlayBeep() {
    if (!As1) return;
    As1->clip = AcBeep;
    As1->play();
}

void BtSpawn::PlayWrong() {
    if (!As2) return;
    As2->clip = AcWrong;
    As2->play();
}

void BtSpawn::PlayCorrect(int k) {
    if (!As2 || k < 0 || static_cast<std::size_t>(k) >= AcCorrect.size())
        return market::report(*this, "BtSpawn",
                              "no sound for a right press of index " + std::to_string(k));
    As2->clip = AcCorrect[static_cast<std::size_t>(k)];
    // For 1.5 seconds after a right press has sounded, another one stays silent, until
    // WaitToComplete() raises the flag again.
    if (!AudioReady) return;
    AudioReady = false;
    As2->play();
    start_routine(WaitToComplete(), "WaitToComplete");
}
