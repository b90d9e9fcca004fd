#pragma once
// The bill machine: six vegetable buttons (the two bought kinds and four others) placed in
// their slots and switched on one after another; the key beep, the wrong-press sound and
// each kind's sound for a right press.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/market/SwitchObjectActive.h"

class BtSpawn : public engine::Component {
    ENGINE_CLASS(BtSpawn)

  public:
    std::vector<engine::Ref<engine::Object>> vegBt;
    std::vector<engine::Ref<engine::Object>> posOfBt;
    engine::Ref<SwitchObjectActive> getTheValues;
    std::vector<int> array1{0, 1, 2, 3, 4, 5, 6};
    // Deal the buttons to the slots afresh at every placing: the right button must be found
    // by its vegetable, never by where it stood last time.
    bool shuffleSlots = false;
    float delay = 0;
    bool AudioReady = true;
    int x = -1;
    int i = 0;
    engine::Ref<engine::AudioSource> As1;
    const engine::AudioClip* AcBeep = nullptr;
    engine::Ref<engine::AudioSource> As2;
    const engine::AudioClip* AcWrong = nullptr;
    std::vector<const engine::AudioClip*> AcCorrect;

    void start() override;

    // The button order, shared with the list and the bag control; empty without a holder.
    const std::vector<int>& array2() const;
    // The button of a kind (1 to 8), or null.
    engine::Object* button_of(int kind) const;

    void MakeItToPos();
    void UpdatePosOfObject(int arr1, int arr2, int index);
    void TurnOffTheAnimation();
    void PlayBeep();
    void PlayWrong();
    void PlayCorrect(int k);

  private:
    engine::Routine NewThread(int arr2);
    engine::Routine WaitToComplete();
    void switch_button(int kind, bool on);
    bool in_order(int kind) const;
    void shuffle_slots();
};
