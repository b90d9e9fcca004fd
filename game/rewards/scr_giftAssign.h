#pragma once
// The toy collection's controller, on the gift: with a gift waiting it shows the won toy,
// scrolls the chart to it, takes its cover off, flies the gift into it, lights one more star
// and counts the toy once in "Player.dat"; then it offers one free turn of the wheel or the
// rating box. The back button and the rating box lead to the store floor.
#include <string>
#include <vector>

#include "engine/audio/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

class scr_giftAssign : public engine::Component {
    ENGINE_CLASS(scr_giftAssign)

  public:
    static constexpr float uncover_delay = 0.5f;
    static constexpr float flight_delay = 1.5f;
    static constexpr float exit_delay = 4;
    static constexpr float arrived_scale = 0.01f;
    // The chart's heights for the toys from 1 to 6, 7 to 13, and 14 on.
    static constexpr float chart_first = -1117, chart_middle = -405, chart_last = 295;

    engine::Vec3 posB;
    bool prtPlayed = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> images;
    std::vector<engine::Ref<engine::SpriteRenderer>> Starimg;
    engine::Ref<engine::Object> pnl_SpinAgain;
    engine::Ref<engine::Object> RateBox;
    std::string Sprname;
    float speed = 3;
    bool ScaleDown = false;
    engine::Ref<engine::ParticleSystem> prt;
    int ObjectID = 0;

    void start() override;
    void update() override;

    void btn_back();
    void rateUs();
    // No ads, ever: kept so old bindings find them, and they do nothing.
    void ShowAd() {}
    void ShowWatchAdPanel() {}

    static float chart_height_of(int toy_number);
    bool revealing() const { return reveal_; }

  private:
    void set_chart_height(float height);
    void arrive();
    engine::Routine uncover();
    engine::Routine start_flight();
    engine::Routine exit_step();

    // A toy of the chart is the target of this visit's reveal.
    bool reveal_ = false;
    // The stored gift has not been taken away by back in this visit.
    bool gift_kept_ = false;
};
