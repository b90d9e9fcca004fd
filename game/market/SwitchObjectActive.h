#pragma once
// The market's stage switch and the holder of the bill machine's button order: the two
// listed kinds first, then four other kinds, all different. The machine and the bag control
// read this very array.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class SwitchObjectActive : public engine::Component {
    ENGINE_CLASS(SwitchObjectActive)

  public:
    // The copies of the two listed kinds; 99 until the list hands them over.
    static int _item1, _item2;

    engine::Ref<engine::Object> o1, o2;
    std::vector<int> array2{0, 1, 2, 3, 4, 5, 6, 7, 8};
    bool Change = false;

    void awake() override;

    void Swap();
    void SetItem1(int t) { _item1 = t; }
    void SetItem2(int t) { _item2 = t; }
    int RetItem1() const { return _item1; }
    int RetItem2() const { return _item2; }
    void RandomIntPos();
    int RandomIntPosy();
};
