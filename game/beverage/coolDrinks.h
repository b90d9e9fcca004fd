#pragma once
// A drink in the vending machine. Its animation chain (door, mechanism, star, check mark)
// calls the handlers below; the drinks of one visit count together, and when the order is
// full both drinks go into the cart, the latest first. A department adds its goods once: a
// drink past the order counts but adds nothing, and what was remembered of a drink belongs to
// the visit it was taken in.
#include <cstdint>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/counters/SCW_Beverage.h"

class coolDrinks : public engine::Component {
    ENGINE_CLASS(coolDrinks)

  public:
    // Class-wide: the drinks of this visit and the first one, remembered for the cart.
    static inline int i = 0;
    static inline const engine::Sprite* sprBevco = nullptr;
    static inline const engine::AudioClip* AudSpare = nullptr;

    int limit = 2;
    engine::Ref<engine::Animator> Door;
    engine::Ref<engine::Animator> Star_Fx;
    engine::Ref<engine::Object> checkMark;
    engine::Ref<engine::AudioSource> Transition_Sound;
    engine::Ref<engine::AudioSource> Vending_Mec_Sound;
    engine::Ref<engine::AudioSource> Great_Sound;
    engine::Ref<engine::AudioSource> aud_pack;
    engine::Ref<SCW_Beverage> scw;
    std::string LevelName = "Beverages_Lvl";  // set in the scene

    void start() override;

    void doorOpen() { set_bool(Door, "openDoor", true); }
    void doorReOpen() { set_bool(Door, "openDoor", false); }
    void StarFx() { set_bool(Star_Fx, "FxPop_BEV", true); }
    void StarFx_Stop() { set_bool(Star_Fx, "FxPop_BEV", false); }
    void checkmark();
    void Trans_Sound();
    void Vend_mec();
    // The end of this drink's chain: it counts, and the drink that fills the order puts both
    // drinks into the cart.
    void Great_snd();
    // The count without the cart.
    void IncreaseBevItem();
    // The chain's last event: the counter that opens the way back. This drink is counted
    // (and, when it fills the order, in the cart) before that, whatever order the events ran.
    void SceneExit____();
    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);
    // The child chose this drink (its tap). Every drink in the machine can be chosen; once the
    // order is full, the drinks left on the shelves dim and take no more taps.
    void Picked();

  private:
    static void set_bool(engine::Ref<engine::Animator>& a, const char* name, bool value);
    static void begin_visit_if_new(engine::World& w);
    // Counts this drink once per visit; false when it was counted already.
    bool count_this_drink();
    engine::Routine great_sequence();

    // The drinks of this machine (this drink's siblings) that nobody chose: dimmed, untouchable.
    void close_the_others();
    void close();

    static inline int picked_ = 0;  // drinks chosen in this visit
    static inline std::uint64_t visit_ = 0;
    static inline bool goods_added_ = false;
    std::uint64_t counted_in_visit_ = 0;
    bool chosen_ = false;
};
