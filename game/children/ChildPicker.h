#pragma once
// The title's row of the children's pictures, shown when more than one child shares the game:
// a tap picks the child who plays now, greets them by their animal ("Hello, Bear!") and marks
// their picture larger and ringed, so the choice shows by size and shape, not colour alone.
// With one child the row stays hidden and the title is as it always was.
//
// Scene: an object with this behaviour and an AudioSource (the spoken lines), whose children
// "slot_1".."slot_4" each hold an Image, a Button calling pick(k), and a child "ring" with an
// Image.
#include <array>

#include "engine/core/component.h"

class ChildPicker : public engine::Component {
    ENGINE_CLASS(ChildPicker)

  public:
    static constexpr int slots = 4;
    static constexpr float chosen_scale = 1.2f;
    // After the title's own welcome: the question comes once that is said.
    static constexpr float ask_after = 2.5f;

    void start() override;
    // Shows the children as they are now (after the grown-ups' panel changed them).
    void refresh();
    // Slot `slot` (1 to 4, left to right) was tapped.
    void pick(int slot);
    // The child shown in slot `slot`, 0 for an empty slot.
    int child_in(int slot) const;

  private:
    void show_choice();
    std::array<int, slots> shown_{};
};
