#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/float_text.h"
#include "game/common/CameraJerking.h"
#include "game/common/CameraScript_ScreenRatio.h"
#include "game/common/CameraScript_ScreenRatio5.h"
#include "game/common/CameraScript_ScreenRatioHieght.h"
#include "game/common/CameraScript_ScreenRatio_Height.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

using engine::Camera;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;

namespace {

// A scratch content folder with one scene and backgrounds of the shapes the fitting cares
// about (100 SVG pixels to a world unit).
class ScratchScene : public testing_support::ScratchContent {
  public:
    explicit ScratchScene(const std::string& scene_json) {
        auto svg = [&](const char* name, int w, int h) {
            std::ostringstream text;
            text << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                 << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#3a7\"/></svg>";
            write(std::string("art/") + name, text.str());
        };
        svg("bg_16x9.svg", 1600, 900);
        svg("bg_4x3.svg", 1200, 900);
        svg("bg_2x1.svg", 2000, 1000);
        write("scenes/build_list.json", R"({"scenes": ["room"]})");
        write("scenes/room.json", scene_json);
    }
};

void load_room(Harness& h) {
    ASSERT_TRUE(h->scenes().load_build_list());
    const bool loaded = h->scenes().load_now("room");
    std::string log;
    for (const std::string& line : h->log().lines()) log += line + "\n";
    ASSERT_TRUE(loaded) << log;
}

// The behaviour sits on a manager object, not on the camera: it must find the main camera.
// A second, untagged camera must be left alone.
std::string fitting_scene(const std::string& behaviour, const std::string& background,
                          float bg_scale) {
    return R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic_size": 1}]},
        {"name": "side camera", "components": [{"type": "Camera", "orthographic_size": 1}]},
        {"name": "bg", "scale": )" +
           std::to_string(bg_scale) +
           R"(, "components": [{"type": "SpriteRenderer", "sprite": "art/)" + background +
           R"("}]},
        {"name": "fitter", "components": [{"type": ")" +
           behaviour + R"(", "BG_as_Camera_Refrence": "/bg"}]}
    ]})";
}

float camera_size(Harness& h, const char* name) {
    Object* o = h->find(name);
    return o != nullptr ? o->get_component<Camera>()->orthographic_size : NAN;
}

const char* const width_fitters[] = {"CameraScript_ScreenRatio", "CameraScript_ScreenRatio5",
                                     "CameraScript_ScreenRatioHieght"};

struct FitCase {
    Vec2 screen;
    const char* background;
    float bg_scale;
    float width_fit;   // the three width-fitting behaviours
    float height_fit;  // CameraScript_ScreenRatio_Height
};

// Backgrounds are 16x9, 12x9 and 20x10 world units at scale 1.
const FitCase fit_cases[] = {
    // 2:1 screen, 16:9 background: the width fits exactly, 16 * 1/2 * 0.5; the height fit
    // fills the wider screen by the width too, without bars.
    {{2048, 1024}, "bg_16x9.svg", 1, 4.0f, 4.0f},
    // 4:3 screen, 16:9 background: (16/9 / 4/3) * 16 * 3/4 * 0.5, a third over the width fit 6.
    {{1024, 768}, "bg_16x9.svg", 1, 8.0f, 4.5f},
    // 16:9 screen, 4:3 background: wider screen, width fit 12 * 9/16 * 0.5.
    {{1920, 1080}, "bg_4x3.svg", 1, 3.375f, 3.375f},
    // 16:9 screen, 2:1 background: (2 / 16/9) * 20 * 9/16 * 0.5.
    {{1920, 1080}, "bg_2x1.svg", 1, 6.328125f, 5.0f},
    // Same shapes: the width fit is the height fit.
    {{1024, 768}, "bg_4x3.svg", 1, 4.5f, 4.5f},
    // An upright phone: the height fit widens to a 4:3 view, 4.5 * 4/3 / (9/16), letterboxed.
    {{720, 1280}, "bg_16x9.svg", 1, 44.9492f, 10.6667f},
    // The background's world size counts, scale included: 32x18 on a 2:1 screen.
    {{2000, 1000}, "bg_16x9.svg", 2, 8.0f, 8.0f},
};

TEST(CameraFit, EachBehaviourSizesTheMainCameraForEveryScreenShape) {
    std::vector<std::string> behaviours(std::begin(width_fitters), std::end(width_fitters));
    behaviours.push_back("CameraScript_ScreenRatio_Height");
    for (const std::string& behaviour : behaviours) {
        for (const FitCase& c : fit_cases) {
            SCOPED_TRACE(behaviour + " on " + std::to_string(c.screen.x) + "x" +
                         std::to_string(c.screen.y) + " with " + c.background);
            ScratchScene scene(fitting_scene(behaviour, c.background, c.bg_scale));
            Harness h(1, scene.root());
            h.backend().set_screen_size(c.screen);
            load_room(h);
            h.step();
            const float want =
                behaviour == "CameraScript_ScreenRatio_Height" ? c.height_fit : c.width_fit;
            EXPECT_NEAR(camera_size(h, "Main Camera"), want, 1e-4f);
            EXPECT_FLOAT_EQ(camera_size(h, "side camera"), 1.0f);
        }
    }
}

// Added by code with the background set afterwards, as a behaviour building a view would.
template <class Fitter>
float fitted_in_code(Vec2 screen) {
    Harness h;
    h.backend().set_screen_size(screen);
    Object& camera = h->create_object("Main Camera");
    camera.set_tag("MainCamera");
    camera.add_component<Camera>();
    engine::Sprite sprite;
    sprite.size = {16, 9};
    Object& bg = h->create_object("bg");
    bg.add_component<engine::SpriteRenderer>()->sprite = &sprite;
    auto* fitter = camera.add_component<Fitter>();
    h.step();  // nothing to fit yet
    fitter->BG_as_Camera_Refrence = bg.get_component<engine::SpriteRenderer>();
    h.step();
    return camera.get_component<Camera>()->orthographic_size;
}

TEST(CameraFit, ReferenceSetByCodeIsUsedFromTheNextFrame) {
    EXPECT_NEAR(fitted_in_code<CameraScript_ScreenRatio>({1024, 768}), 8.0f, 1e-4f);
    EXPECT_NEAR(fitted_in_code<CameraScript_ScreenRatio5>({1024, 768}), 8.0f, 1e-4f);
    EXPECT_NEAR(fitted_in_code<CameraScript_ScreenRatioHieght>({2048, 1024}), 4.0f, 1e-4f);
    EXPECT_NEAR(fitted_in_code<CameraScript_ScreenRatio_Height>({1024, 768}), 4.5f, 1e-4f);
}

TEST(CameraFit, FollowsTheScreenWhenItChangesShape) {
    ScratchScene scene(fitting_scene("CameraScript_ScreenRatio", "bg_16x9.svg", 1));
    Harness h(1, scene.root());
    h.backend().set_screen_size({2048, 1024});
    load_room(h);
    h.step();
    EXPECT_NEAR(camera_size(h, "Main Camera"), 4.0f, 1e-4f);
    // The window turns to 4:3: the next frame is fitted again.
    h.backend().set_screen_size({1024, 768});
    h.step();
    EXPECT_NEAR(camera_size(h, "Main Camera"), 8.0f, 1e-4f);
    // On a 2:1 screen the visible width is the background's: the world edges sit on the screen
    // edges.
    h.backend().set_screen_size({1600, 800});
    h.step();
    Camera* camera = h->find("Main Camera")->get_component<Camera>();
    EXPECT_NEAR(camera->screen_to_world({0, 400}).x, -8.0f, 1e-3f);
    EXPECT_NEAR(camera->screen_to_world({1600, 400}).x, 8.0f, 1e-3f);
}

TEST(CameraFit, WidthFittersLogTheScreenRatioEveryFrame) {
    // The line is the ratio itself, with nothing around it.
    const struct {
        Vec2 screen;
        std::string line;
    } screens[] = {{{2048, 1024}, "2"}, {{1024, 768}, engine::float_to_text(1024.0f / 768.0f)}};
    for (const char* behaviour : width_fitters) {
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::string(behaviour) + " " + screen.line);
            ScratchScene scene(fitting_scene(behaviour, "bg_16x9.svg", 1));
            Harness h(1, scene.root());
            h.backend().set_screen_size(screen.screen);
            load_room(h);
            h->log().clear();
            h.step(5);
            int ratio_lines = 0;
            for (const std::string& line : h->log().lines()) ratio_lines += line == screen.line;
            EXPECT_EQ(ratio_lines, 5);
        }
    }
    ScratchScene scene(fitting_scene("CameraScript_ScreenRatio_Height", "bg_16x9.svg", 1));
    Harness h(1, scene.root());
    load_room(h);
    h->log().clear();
    h.step(5);
    for (const std::string& line : h->log().lines())
        EXPECT_FALSE(engine::text_to_float(line)) << line;
}

TEST(CameraFit, MissingBackgroundOrCameraLeavesThingsAlone) {
    // No reference background: the camera keeps its size.
    ScratchScene no_bg(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic_size": 3},
            {"type": "CameraScript_ScreenRatio", "BG_as_Camera_Refrence": null},
            {"type": "CameraScript_ScreenRatio_Height", "BG_as_Camera_Refrence": null}]}
    ]})");
    {
        Harness h(1, no_bg.root());
        load_room(h);
        h.step(3);
        EXPECT_FLOAT_EQ(camera_size(h, "Main Camera"), 3.0f);
    }
    // The background goes away during play; no camera at all.
    ScratchScene no_camera(R"({"objects": [
        {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "art/bg_16x9.svg"}]},
        {"name": "fitter", "components": [{"type": "CameraScript_ScreenRatio5", "BG_as_Camera_Refrence": "/bg"}]}
    ]})");
    Harness h(1, no_camera.root());
    load_room(h);
    h.step(2);
    h->destroy(*h->find("bg"));
    h.step(2);
    EXPECT_EQ(h->find("bg"), nullptr);
    EXPECT_TRUE(h.logged(engine::float_to_text(1024.0f / 768.0f)));
}

// --- shake ----------------------------------------------------------------------------------

// A camera rig under a moved parent, so that local and world positions differ.
std::string shake_scene(const std::string& jerking_fields) {
    return R"({"objects": [
        {"name": "rig", "position": [5, 5], "children": [
            {"name": "Main Camera", "position": [1, 2, -10], "components": [{"type": "Camera"}]},
            {"name": "shaker", "position": [-3, 0], "components": [{"type": "CameraJerking")" +
           jerking_fields + R"(}]}
        ]}
    ]})";
}

struct ShakeRun {
    int frames_moving = 0;  // frames the target spent away from where it stood
    float largest_offset = 0;
    bool restored = false;
};

// Runs frames until the shake ends (or a limit), measuring the target's local offsets.
ShakeRun run_shake(Harness& h, CameraJerking& shake, Object& target, Vec3 home, int limit = 600) {
    ShakeRun run;
    for (int frame = 0; frame < limit && shake.shaketrue; ++frame) {
        h.step();
        const float offset = engine::distance(target.transform.position, home);
        run.largest_offset = std::max(run.largest_offset, offset);
        if (shake.shaketrue) ++run.frames_moving;
    }
    run.restored = !shake.shaketrue && target.transform.position == home;
    return run;
}

TEST(CameraShake, ShakesTheChosenObjectAroundItsLocalPlaceThenRestoresIt) {
    ScratchScene scene(
        shake_scene(R"(, "camTransform": "/rig/Main Camera", "shakeDuration": 0.5)"));
    Harness h(7, scene.root());
    load_room(h);
    h.step();
    Object& camera = *h->find("Main Camera");
    Object& own = *h->find("shaker");
    auto& shake = *own.get_component<CameraJerking>();
    EXPECT_FLOAT_EQ(shake.shakeAmount, 0.7f);
    EXPECT_FLOAT_EQ(shake.decreaseFactor, 1.0f);
    EXPECT_EQ(shake.originalPos, Vec3(1, 2, -10));
    EXPECT_FLOAT_EQ(shake.originalShakeDuration, 0.5f);

    shake.shakecamera();
    h.step();
    EXPECT_NE(camera.transform.position, Vec3(1, 2, -10));
    const ShakeRun run = run_shake(h, shake, camera, {1, 2, -10});
    // 0.5 s of 1/60 s frames, one of them already stepped; a frame's rounding either way.
    EXPECT_GE(run.frames_moving + 1, 29);
    EXPECT_LE(run.frames_moving + 1, 31);
    EXPECT_GT(run.largest_offset, 0.01f);
    EXPECT_LE(run.largest_offset, 0.7f + 1e-4f);  // never beyond the radius around its place
    EXPECT_TRUE(run.restored);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.5f);
    EXPECT_EQ(own.transform.position, Vec3(-3, 0, 0));  // the behaviour's own object stays put
}

TEST(CameraShake, WithoutATargetTheOwnObjectShakes) {
    ScratchScene scene(shake_scene(R"(, "shakeDuration": 0.25, "shakeAmount": 2)"));
    Harness h(3, scene.root());
    load_room(h);
    h.step();
    Object& own = *h->find("shaker");
    auto& shake = *own.get_component<CameraJerking>();
    EXPECT_EQ(shake.camTransform.get(), &own);
    shake.shakecamera();
    const ShakeRun run = run_shake(h, shake, own, {-3, 0, 0});
    EXPECT_GT(run.largest_offset, 0.05f);
    EXPECT_LE(run.largest_offset, 2.0f + 1e-4f);
    EXPECT_TRUE(run.restored);
    EXPECT_EQ(h->find("Main Camera")->transform.position, Vec3(1, 2, -10));
}

TEST(CameraShake, ZeroDurationEndsInTheFirstFrameAndRestoresThePosition) {
    ScratchScene scene(shake_scene(R"(, "camTransform": "/rig/Main Camera", "shakeDuration": 0)"));
    Harness h(1, scene.root());
    load_room(h);
    h.step();
    Object& camera = *h->find("Main Camera");
    auto& shake = *h->find("shaker")->get_component<CameraJerking>();
    camera.transform.position = {4, 4, -10};  // moved by something else since it was enabled
    shake.shakecamera();
    h.step();
    EXPECT_FALSE(shake.shaketrue);
    EXPECT_EQ(camera.transform.position, Vec3(1, 2, -10));
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
}

TEST(CameraShake, AskingAgainDoesNotExtendAndEachShakeLastsTheFullTime) {
    ScratchScene scene(
        shake_scene(R"(, "camTransform": "/rig/Main Camera", "shakeDuration": 0.4)"));
    Harness h(5, scene.root());
    load_room(h);
    h.step();
    Object& camera = *h->find("Main Camera");
    auto& shake = *h->find("shaker")->get_component<CameraJerking>();
    const Vec3 home{1, 2, -10};

    shake.shakecamera();
    const int lone = run_shake(h, shake, camera, home).frames_moving;
    EXPECT_GE(lone, 22);

    // Asked again halfway through: still ends when the first request would have.
    shake.shakecamera();
    h.step(lone / 2);
    shake.shakecamera();
    ShakeRun rest = run_shake(h, shake, camera, home);
    EXPECT_EQ(lone / 2 + rest.frames_moving, lone);
    EXPECT_TRUE(rest.restored);

    // The next shake runs the whole duration again.
    shake.shakecamera();
    EXPECT_EQ(run_shake(h, shake, camera, home).frames_moving, lone);

    // A faster run-down halves it.
    shake.decreaseFactor = 2;
    shake.shakecamera();
    const int fast = run_shake(h, shake, camera, home).frames_moving;
    EXPECT_NEAR(fast, lone / 2.0, 1.0);
}

TEST(CameraShake, DestroyedTargetStopsNothingElse) {
    ScratchScene scene(
        shake_scene(R"(, "camTransform": "/rig/Main Camera", "shakeDuration": 0.3)"));
    Harness h(1, scene.root());
    load_room(h);
    h.step();
    auto& shake = *h->find("shaker")->get_component<CameraJerking>();
    shake.shakecamera();
    h.step(2);
    h->destroy(*h->find("Main Camera"));
    h.step(30);
    EXPECT_EQ(h->find("shaker")->transform.position, Vec3(-3, 0, 0));
}

}  // namespace
