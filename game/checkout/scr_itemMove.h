#pragma once
// One goods slot of the counter cart. A tap plays the good's sound and starts the slot's
// scan animation, whose events call the handlers below: taps are held off while the good
// travels, the scanner light blinks and beeps, the slot's price joins the total, and the
// last scan finishes the counter.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

class scr_itemMove : public engine::Component {
    ENGINE_CLASS(scr_itemMove)

  public:
    engine::Ref<engine::SpriteRenderer> lit;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> aud_sensor;
    engine::Ref<engine::AudioSource> aud;
    std::vector<engine::Ref<engine::SpriteRenderer>> items;
    int num_items = 0;
    engine::Ref<engine::Text> txt_cash;
    engine::Ref<engine::PhysicsRaycaster2D> prc;

    static constexpr float hint_back_after = 3.13f;  // seconds, when "exp" is missing

    void start() override;

    void fn_addItem();
    void fn_disablePRC();
    void fn_togleLit();
    void fn_cash();
    void fn_checkIfFinish();
    engine::Text* fn_findbtn(std::string_view txt_name) const;
    void fn_countItem();

    // The price of slot number n: 5 when n divides by 4, else 10 when by 3, else 15 when
    // odd, else 20.
    static int price_of(int n);
    // The slot number: the whole number after the first "_" of the name.
    static std::optional<int> slot_number(std::string_view name);

  private:
    bool holds_good() const;
    engine::Routine enum_hintBack();
};
