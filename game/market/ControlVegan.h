#pragma once
// The market's touch locks, shared by every vegetable: one that holds off every new drag,
// and one that a vegetable claims while it follows the finger.
#include "engine/core/component.h"

class ControlVegan : public engine::Component {
    ENGINE_CLASS(ControlVegan)

  public:
    static bool Selected;
    static bool othersDont;

    void start() override;

    void SelUsing() { Selected = true; }
    void SelUsed() { Selected = false; }
    void OthersUse(bool val) { othersDont = val; }
    bool SomethingSel() const { return Selected; }
    bool IsSomoneElseUsing() const { return Selected; }
    bool MayOthersUse() const { return othersDont; }
};
