#pragma once
// The grown-ups' page of the children, inside the panel behind the parental gate: a tap on a
// child's picture gives them the next free picture, "Add a child" adds one (four at most),
// and "Remove" asks again before it removes a child, whose chart is then kept aside. The
// last child cannot be removed.
//
// Scene: this behaviour on the page, which holds "child_1".."child_4" (an Image and a Button
// calling NextPicture(k), each with a child "btn_remove" whose Button calls Remove(k) and
// whose child "label" has a Text), and "btn_add" (Button calling Add()).
#include <array>

#include "engine/core/component.h"

class ChildrenPage : public engine::Component {
    ENGINE_CLASS(ChildrenPage)

  public:
    static constexpr int slots = 4;
    // How long a first tap on "Remove" waits for the second.
    static constexpr double confirm_seconds = 5;
    static constexpr const char* remove_text = "Remove";
    static constexpr const char* confirm_text = "Really remove?";

    void on_enable() override;

    void Open();
    void Close();
    void NextPicture(int slot);
    void Remove(int slot);
    void Add();

  private:
    void refresh();
    int child_in(int slot) const;

    std::array<int, slots> shown_{};
    int asked_ = 0;  // the slot whose removal waits for the second tap
    double asked_at_ = 0;
};
