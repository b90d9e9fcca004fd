#pragma once
// Makes the trip go on where it stopped when the floor loads: on a new trip it only opens
// the tablet; on a return it skips the entrance and the cart choice, puts the chosen cart
// back where it stood, facing the same way, and asks whether the checkout is due.
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/button.h"

class scr_reloader : public engine::Component {
    ENGINE_CLASS(scr_reloader)

  public:
    engine::Ref<engine::Object> player;

    // Where a return puts the cart when the stored place cannot be used.
    static constexpr float fallback_x = 0;
    static constexpr float lowest_x = 0;
    static constexpr float highest_x = 48;

    void start() override;
    void fn_reload();
    engine::Button* fn_findbtn(std::string_view btn_name) const;
    engine::Object* fn_findObj(std::string_view obj_name) const;
};
