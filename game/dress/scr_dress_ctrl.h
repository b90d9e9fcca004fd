#pragma once
// The dress-up department: the list names one garment of the rack; a wrong garment shows the
// cross and makes the figure shake its head; the right one flies onto the figure at the height
// of its kind (dress, cap or shoes), the figure puts it on, the row is ticked, the package
// goes into the cart with the garment's sound, a party plays and the loader takes the child
// back to the store floor.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

class scr_dress_ctrl : public engine::Component {
    ENGINE_CLASS(scr_dress_ctrl)

  public:
    engine::Ref<engine::Object> loader;
    engine::Ref<engine::AudioSource> dragSound;
    std::string s_movement;
    std::string s_btn_name;
    engine::Ref<engine::Object> img;
    engine::Ref<engine::Object> place;
    engine::Ref<engine::Object> btn;
    engine::Ref<engine::Object> player;
    std::vector<int> child_mem{0};
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    std::vector<engine::Ref<engine::SpriteRenderer>> btns;
    int final_pos = 0;
    engine::Ref<engine::Animator> anim;
    const engine::AudioClip* aud_pack = nullptr;
    static constexpr float c_move_speed = 12;
    static constexpr float c_scale_speed = 300;

    std::string LevelName = "cabin";  // set in the scene
    static constexpr float pack_size = 0.13f;

    void start() override;
    void update() override;

    // A garment was tapped (bound to each garment's tap in the scene).
    void click(engine::Object* btn);
    void fn_addOtherLevels(std::string thisLevel);
    void fn_chkComplet();
    // False, with a log line, when the good could not go into the cart.
    bool fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);

    // How far above (+) or below (-) the figure's middle a garment of this name is worn.
    static float height_on_figure(std::string_view garment_name);

  private:
    void choose_garment();
    void fly_to_figure(float dt);
    void put_on();

    engine::Routine enum_wrong();
    engine::Routine enum_right();
    engine::Routine enum_completAud(bool good_added);
    engine::Routine enum_complet(bool good_added);

    bool answered_ = false;    // the right garment was tapped: taps end here
    bool completing_ = false;  // the end has begun; it runs once
};
