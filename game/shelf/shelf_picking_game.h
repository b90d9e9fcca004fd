#pragma once
// The shelf picking game that the toys and the daily products departments share: the list
// names two goods of the shelf, a right tap flies the good's picture to the middle of the
// screen and into its list row, and two ticked rows put both goods into the cart.
//
// The department list is made of world-space sprite renderers (the "images" of the list), so
// that the list's scrolling and its per-scene placement move it in the world and the flying
// picture lands on the row's own position.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/sprite_renderer.h"

class ShelfPickingGame : public engine::Component {
  public:
    static constexpr float c_move_speed = 12;
    static constexpr float c_scale_speed = 300;
    static constexpr float c_color_speed = 0.006f;
    // The picked good rests big at the centre while its tick sounds and its name is said,
    // then flies to its row; taps wait for it, so the rest is no longer than that needs.
    static constexpr float centre_rest_seconds = 1.5f;

    // The department's level name, set in its scene (see content/departments.json).
    std::string LevelName;
    std::string s_movement;
    std::string s_levelName;
    engine::Ref<engine::Object> img;
    engine::Ref<engine::Object> place;
    engine::Ref<engine::Object> btn;
    std::array<int, 3> child_mem{0, 0, 0};
    std::vector<engine::Ref<engine::SpriteRenderer>> btns;
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    int final_pos = 0;
    int img_no = 0;
    engine::Ref<engine::PhysicsRaycaster2D> rc;
    engine::Ref<engine::SpriteRenderer> bg_black;
    const engine::Sprite* spr1 = nullptr;
    const engine::Sprite* spr2 = nullptr;
    engine::Ref<engine::AudioSource> aud1;
    engine::Ref<engine::AudioSource> aud2;
    engine::Ref<engine::Object> loaderObject;

    void start() override;
    void update() override;

    // A shelf good was tapped (bound to each good's tap in the scene).
    void click(engine::Object* btn);
    void fn_addOtherLevels(std::string thisLevel);
    void fn_chkComplet();
    virtual void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);

  protected:
    // What the twins do differently.
    virtual float centre_size(const engine::Sprite* picture) const = 0;
    virtual float shrink_factor(const engine::Sprite* picture) const = 0;
    virtual void right_tap_sounds(engine::AudioSource* good_voice);
    virtual void record_row_size(int row, const engine::Object& good);
    virtual void start_picked_mark(engine::Object& good) = 0;
    virtual void tick_sounds() {}
    virtual float cart_size(int row) const = 0;

    engine::Routine enum_blink(int ch);
    engine::Routine enum_wrong(engine::Ref<engine::Object> wrong);
    engine::Routine enum_pause();
    engine::Routine enum_completAud();
    engine::Routine enum_complet();
    // After a second the good counts as picked: its voice is switched off.
    engine::Routine disable_voice_later(engine::Ref<engine::AudioSource> voice);

  private:
    void choose_goods();
    void fly_to_centre(float dt);
    void fly_to_row(float dt);
    void show_tick();
};
