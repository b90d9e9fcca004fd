// Loader screens: the door loader and the exit loader made from the real template, the
// plain loader, the title's Menu and GoBackMain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/loading/ChangeLoad_____BLAAAA.h"
#include "game/loading/GoBackMain.h"
#include "game/loading/LoadingScriptController.h"
#include "game/loading/LoadingScriptController1.h"
#include "game/loading/Menu.h"
#include "tests/game/loading/scratch_scenes.h"

namespace {

using loading_test::ScratchScenes;

// Handles to objects the world owns. Read them before a scene switch, unless the object was kept
// alive across it.
struct LoaderScreen {
    engine::Object* screen = nullptr;
    LoadingScriptController* controller = nullptr;
    engine::Image* bar = nullptr;
};

// A loader screen from the template, hidden as every scene places it.
LoaderScreen place_loader(engine::World& world, int flag, int chl) {
    LoaderScreen l;
    // The template has to be in the world's content, which ScratchScenes sees to by copying the
    // real file and its art.
    l.screen = world.instantiate(*world.assets().object_template("templates/loader_screen.json"));
    l.controller = l.screen->get_component<LoadingScriptController>();
    l.bar = l.screen->find_path("bar_back/bar_fill")->get_component<engine::Image>();
    // Replaces the template's own values: flag 0 gives an exit loader and 1 a door loader, while
    // chl is the build index an exit loader loads.
    l.controller->flag = flag;
    l.controller->chl = chl;
    return l;
}

// A door that hands its build index to the loader screen, as the floor's doors do.
ChangeLoad_____BLAAAA* place_door(engine::World& world, const LoaderScreen& l) {
    auto* hook = world.create_object("door").add_component<ChangeLoad_____BLAAAA>();
    hook->LD = l.controller;
    hook->oho = l.screen;
    return hook;
}

// Steps until the scene changes (or `frames` pass) and keeps the bar's fill after every
// frame. The bar is kept across the switch so that the frame of the switch is seen too.
std::vector<float> fills_until_switch(ScratchScenes& s, engine::Image* bar, int frames = 10) {
    std::vector<float> fills;
    // Held as a Ref and tested after each step, so a bar that goes away ends the recording rather
    // than being read through a stale pointer.
    engine::Ref<engine::Image> watched = bar;
    s.h()->keep_alive(bar->object());
    // The loop compares against this name, so a load that fails or never starts simply uses up all
    // the frames.
    const std::string before = s.scene();
    for (int i = 0; i < frames && s.scene() == before; ++i) {
        // The fill is read after the step, so the first value already belongs to the first frame
        // of the load.
        s.h().step();
        if (watched) fills.push_back(watched->fill_amount);
    }
    return fills;
}

TEST(LoaderBar, NeverMovesBackWhateverTheLoadReports) {
    struct Case {
        std::vector<float> reported;
        std::vector<float> shown;
    };
    // In the second case 0.1 and 0.2 come after 0.3 and leave the bar there; it moves again only
    // when 0.5 passes the highest value so far.
    const std::vector<Case> cases = {
        {{0.0f, 0.3f, 0.9f}, {0.0f, 0.3f, 0.9f}},
        {{0.3f, 0.1f, 0.2f, 0.5f}, {0.3f, 0.3f, 0.3f, 0.5f}},
        {{0.9f, 0.0f, 0.9f}, {0.9f, 0.9f, 0.9f}},
    };
    for (const Case& c : cases) {
        ScratchScenes s;
        LoaderScreen l = place_loader(s.h().world(), 1, 2);
        // With flag 1, showing the screen starts no load, so the values passed by hand are the
        // only progress the bar gets.
        l.screen->set_active(true);
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            l.controller->show_progress(c.reported[i]);
            EXPECT_FLOAT_EQ(l.bar->fill_amount, c.shown[i]) << "step " << i;
        }
    }
}

TEST(LoaderBar, MenuBarIsFullWhenTheLoadReportsNineTenths) {
    // The menu's bar follows progress / 0.9 and skips a value below the one before it.
    struct Step {
        float reported;
        float shown;
    };
    // A value is compared with the previous report, not with what the bar shows. 0.3 gives 0.333,
    // below 0.5, and is skipped; 0.36 then gives 0.4, above 0.333, and is shown although the bar
    // stood at 0.5. The last report gives 1.056, and the bar stays at 1.
    const std::vector<Step> steps = {{0.0f, 0.0f},  {0.45f, 0.5f}, {0.3f, 0.5f},
                                     {0.36f, 0.4f}, {0.9f, 1.0f},  {0.95f, 1.0f}};
    ScratchScenes s;
    engine::Object& title = s.h()->create_object("title");
    engine::Object& bar_object = s.h()->create_object("bar");
    auto* bar = bar_object.add_component<engine::Image>();
    auto* menu = title.add_component<Menu>();
    // The bar is the only reference set, so show_progress must manage without the panels.
    menu->loadingBarImage = bar;
    for (const Step& step : steps) {
        menu->show_progress(step.reported);
        EXPECT_NEAR(bar->fill_amount, step.shown, 1e-6) << "reported " << step.reported;
    }
}

TEST(DoorLoader, LoadsOnlyTheDoorsIndexWithARisingBar) {
    ScratchScenes s;
    // chl names scene "a" while the door will ask for "b", so ending in "b" proves that the door's
    // index is the one used.
    LoaderScreen l = place_loader(s.h().world(), 1, ScratchScenes::index_a);
    auto* hook = place_door(s.h().world(), l);

    // Hidden, and shown without the hook's call, a door loader loads nothing.
    s.h().step(5);
    l.screen->set_active(true);
    s.h().step(10);
    EXPECT_EQ(s.scene(), "start");
    // Hidden again so that the door's call has to show the screen itself.
    l.screen->set_active(false);

    hook->Loading(ScratchScenes::index_b);
    EXPECT_TRUE(l.screen->active_self());
    std::vector<float> fills = fills_until_switch(s, l.bar);
    EXPECT_EQ(s.scene(), "b");
    // The door loader shows the raw progress, so its bar stops at 0.9, where the title menu's bar
    // would be full.
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.3f, 0.9f}));
    // Once for showing the screen by hand and once for the door's call: the sound goes with the
    // screen appearing, not with a load.
    EXPECT_EQ(s.h().times_played("audio/loader/loading.ogg"), 2);
}

TEST(ExitLoader, LoadsChlTheMomentItIsShown) {
    ScratchScenes s;
    LoaderScreen l = place_loader(s.h().world(), 0, ScratchScenes::index_a);
    s.h().step(20);
    EXPECT_EQ(s.scene(), "start") << "a hidden exit loader waits";
    // Activating the screen is the whole trigger; no door is involved.
    l.screen->set_active(true);
    fills_until_switch(s, l.bar);
    EXPECT_EQ(s.scene(), "a");
}

TEST(DoorLoader, AFailedLoadHidesTheScreenAndSaysSo) {
    // Two ways to fail: index 3 is in the build list but has no file, and 42 lies outside the
    // list. Each logs its own cause, and the loader adds the same closing line for both.
    for (int index : {ScratchScenes::index_not_built, 42}) {
        ScratchScenes s;
        LoaderScreen l = place_loader(s.h().world(), 1, ScratchScenes::index_a);
        auto* hook = place_door(s.h().world(), l);
        hook->Loading(index);
        s.h().step(5);
        EXPECT_EQ(s.scene(), "start") << index;
        EXPECT_FALSE(l.screen->active_self()) << index;
        EXPECT_TRUE(l.controller->load_failed()) << index;
        EXPECT_TRUE(
            s.h().logged(index == 42 ? "no scene at build index 42" : "scenes/not_built.json"))
            << index;
        EXPECT_TRUE(s.h().logged("loader: scene " + std::to_string(index) + " could not be loaded"))
            << index;

        // The door can try again; a load that works clears the mark.
        hook->Loading(ScratchScenes::index_b);
        // Checked before any frame runs, so the mark has to be cleared by the call itself and not
        // by the finished load.
        EXPECT_FALSE(l.controller->load_failed());
        s.h().step(5);
        EXPECT_EQ(s.scene(), "b") << index;
    }
}

TEST(PlainLoader, FillsTheBarWithTheProgressAndLoads) {
    ScratchScenes s;
    engine::Object& screen = s.h()->create_object("loader");
    auto* bar = s.h()->create_object("bar", &screen).add_component<engine::Image>();
    bar->fill_amount = 0;
    auto* loader = screen.add_component<LoadingScriptController1>();
    loader->slide = bar;
    // This loader starts from the call alone; its object is already active and stays so while the
    // load runs.
    loader->LoadingScreenEg(ScratchScenes::index_b);
    EXPECT_EQ(loader->load, ScratchScenes::index_b);
    std::vector<float> fills = fills_until_switch(s, bar);
    EXPECT_EQ(s.scene(), "b");
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.3f, 0.9f}));

    ScratchScenes missing;
    engine::Object& other = missing.h()->create_object("loader");
    // No bar is assigned here, so the failure must be handled with slide empty.
    auto* failing = other.add_component<LoadingScriptController1>();
    failing->LoadingScreenEg(ScratchScenes::index_not_built);
    missing.h().step(3);
    EXPECT_TRUE(failing->load_failed());
    EXPECT_FALSE(other.active_self());
}

// A hand-built title menu whose component sits on its own object, outside the panel. Hiding the
// panel in Play therefore does not switch off the component that has to follow the load.
struct MenuFixture {
    ScratchScenes s;
    engine::Object* panel = nullptr;
    engine::Object* loading = nullptr;
    engine::Image* bar = nullptr;
    Menu* menu = nullptr;

    explicit MenuFixture(int scene) {
        engine::World& w = s.h().world();
        panel = &w.create_object("menu");
        loading = &w.create_object("loadingBar");
        loading->set_active(false);
        bar = w.create_object("bar", loading).add_component<engine::Image>();
        bar->fill_amount = 0;
        menu = w.create_object("Menu").add_component<Menu>();
        menu->menu = panel;
        menu->loadingBar = loading;
        menu->loadingBarImage = bar;
        menu->SceneToGoINT = scene;
    }
};

TEST(TitleMenu, PlaySwapsThePanelsAndFillsTheBarBeforeTheSwitch) {
    MenuFixture f(ScratchScenes::index_b);
    // Both panels change within the call, before a frame has run.
    f.menu->Play();
    EXPECT_FALSE(f.panel->active_self());
    EXPECT_TRUE(f.loading->active_self());
    std::vector<float> fills = fills_until_switch(f.s, f.bar);
    EXPECT_EQ(f.s.scene(), "b");
    // The frame that sees the load at 0.9 (the last one drawn before the switch) shows the
    // bar full.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 0.0f);
    EXPECT_NEAR(fills[1], 0.3f / 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(fills[2], 1.0f);
}

TEST(TitleMenu, AFailedPlayBringsTheMenuBack) {
    MenuFixture f(ScratchScenes::index_not_built);
    f.menu->Play();
    // Four frames are enough for the load to fail and for the menu to undo the swap.
    f.s.h().step(4);
    EXPECT_EQ(f.s.scene(), "start");
    EXPECT_TRUE(f.menu->load_failed());
    EXPECT_TRUE(f.panel->active_self());
    EXPECT_FALSE(f.loading->active_self());
    EXPECT_FLOAT_EQ(f.bar->fill_amount, 0.0f);
}

TEST(TitleMenu, ExitLogsAndQuits) {
    ScratchScenes s;
    auto* menu = s.h()->create_object("Menu").add_component<Menu>();
    EXPECT_FALSE(s.h()->quit_requested());
    menu->Exit();
    EXPECT_TRUE(s.h().logged("Application terminated"));
    // Exit only records the request in the world, which is why the test can go on and read it.
    EXPECT_TRUE(s.h()->quit_requested());
}

TEST(GoBackMainTest, ShowsTheLoaderAndHidesTheRestAtStart) {
    ScratchScenes s;
    engine::World& w = s.h().world();
    engine::Object& loader = w.create_object("loader");
    loader.set_active(false);
    engine::Object& shelf = w.create_object("shelf");
    engine::Object& list = w.create_object("list");
    engine::Object& kept = w.create_object("kept");
    auto* go = w.create_object("go_back").add_component<GoBackMain>();
    go->loaderObj = &loader;
    // The empty third entry checks that a reference with no object is passed over. "kept" is left
    // out of the list and so has to stay active.
    go->toDisable = {&shelf, &list, {}};
    EXPECT_FALSE(loader.active_self()) << "nothing before start";
    s.h().step();
    EXPECT_TRUE(loader.active_self());
    EXPECT_FALSE(shelf.active_self());
    EXPECT_FALSE(list.active_self());
    EXPECT_TRUE(kept.active_self());
}

}  // namespace
