// The children who share the device: a chart and a trip of their own each, in folders of
// their own; the chart from before there were children moved to the first child with no
// step at which a kill loses it; bad folders told and left, nothing lost.
#include "game/children/Children.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/atomic_file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/children/ChildPicker.h"
#include "game/children/ChildrenPage.h"
#include "game/rewards/Player.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/harness.h"
#include "tests/support/save_kills.h"
#include "tests/support/store_driver.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;
using testing_support::SaveKills;

// Binary mode keeps the bytes as stored on every platform. A file that cannot be opened reads as
// an empty string, so a missing chart shows up as a failed comparison, not as an exception.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The index in `counts` is the toy's number: chart({0, 4, 0}) is a chart of three toys with toy 1
// won four times.
std::string chart(std::vector<std::int32_t> counts) {
    return toy_count_file::encode(counts);
}

// A win of toy `toy` for whoever plays now, through the game's own store.
void win(engine::World& w, int toy) {
    // The holder and its Player are reused when the world already has them. A Player made while
    // one child played may thus save the next child's win too, and must put it in the chart of
    // whoever plays at that moment.
    engine::Object* holder = w.find_any("PlayerObjectCountDataSet");
    if (!holder) holder = &w.create_object("PlayerObjectCountDataSet");
    Player* store = holder->get_component<Player>();
    if (!store) store = holder->add_component<Player>();
    store->SaveTheItemCount(toy);
}

TEST(Children, EachChildHasAChartAndATripOfTheirOwnAndTheSettingsAreShared) {
    Harness h;
    Children& kids = h->service<Children>();
    ASSERT_EQ(kids.list().size(), 1u) << "a first child from the start";
    EXPECT_EQ(kids.current(), 1);
    h->settings().set_string("cart_name", "Player_Trolly");
    // Both keys go through the same settings() calls, yet cart_name belongs to the child and
    // volume_music to everyone. The reads after choose(2) tell the two kinds apart.
    h->settings().set_float("volume_music", 0.25f);
    win(h.world(), 3);

    // Child 2 does not exist yet, so choosing makes it. That has limits: further down, 5 and 0 are
    // refused and no child is made for them.
    ASSERT_TRUE(kids.choose(2));
    EXPECT_EQ(kids.list().size(), 2u) << "choosing a child that is not there makes it";
    EXPECT_NE(kids.list()[1].picture, kids.list()[0].picture);
    EXPECT_EQ(h->settings().get_string("cart_name"), "") << "the second child's own trip";
    EXPECT_FLOAT_EQ(h->settings().get_float("volume_music"), 0.25f) << "the grown-ups' settings";
    win(h.world(), 3);
    win(h.world(), 5);

    // From here on everything is read back from the disk. The service belongs to the world, so it
    // is asked for again and the old reference is not used after the restart.
    h.restart();
    Children& again = h->service<Children>();
    EXPECT_EQ(again.current(), 2) << "the child who played last";
    ASSERT_TRUE(again.choose(1));
    EXPECT_EQ(h->settings().get_string("cart_name"), "Player_Trolly");
    auto counts = [&](int child) {
        auto c = toy_count_file::decode(bytes_of(again.folder_of(child) / "Player.dat"), nullptr);
        return c ? *c : std::vector<std::int32_t>{};
    };
    // Toy 3 was won once by each child and toy 5 by the second alone. A chart shared between them
    // would show 2 for toy 3, and a 1 for toy 5 under child 1.
    EXPECT_EQ(counts(1)[3], 1);
    EXPECT_EQ(counts(2)[3], 1);
    EXPECT_EQ(counts(2)[5], 1);
    EXPECT_EQ(counts(1)[5], 0);
    EXPECT_FALSE(again.choose(5));
    EXPECT_FALSE(again.choose(0));
    EXPECT_TRUE(h.logged("there is no child 5"));
}

TEST(Children, AddRenameAndRemoveKeepTheRemovedChildsChartAside) {
    Harness h;
    Children& kids = h->service<Children>();
    // The first child is there from the start, so three adds return 2, 3 and 4 and fill the
    // device; the next add returns no number.
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(kids.add(), n);
    EXPECT_EQ(kids.add(), std::nullopt) << "four at most";
    const std::string before = kids.find(3)->picture;
    ASSERT_TRUE(kids.next_picture(3));
    EXPECT_NE(kids.find(3)->picture, before);
    // Changing a picture has to pass over those the other children hold, since a child is
    // recognised by the picture.
    for (const Children::Child& other : kids.list()) {
        if (other.number != 3) {
            EXPECT_NE(other.picture, kids.find(3)->picture);
        }
    }

    // Child 3 is made the current one first, so that the removal also has to hand the game to
    // somebody else. The win gives the folder a chart whose bytes can be compared after the move.
    kids.choose(3);
    win(h.world(), 2);
    const std::string kept = bytes_of(kids.folder_of(3) / "Player.dat");
    ASSERT_TRUE(kids.remove(3));
    EXPECT_EQ(kids.find(3), nullptr);
    EXPECT_EQ(kids.current(), 1) << "the first child that is left plays on";
    EXPECT_EQ(bytes_of(kids.children_folder() / "3.removed" / "Player.dat"), kept);

    h.restart();
    Children& again = h->service<Children>();
    EXPECT_EQ(again.list().size(), 3u);
    EXPECT_FALSE(h.logged("not a child's folder")) << "a removed child's folder is no stray";
    // Three children are left, so the first two removals go through and the third has to be
    // refused.
    for (int n : {1, 2, 4}) again.remove(n);
    EXPECT_EQ(again.list().size(), 1u) << "the last child stays";
}

TEST(Children, BadFoldersAreToldAndLeftAndNothingIsLost) {
    Harness h;
    // The folders are laid out before the service is first asked for, because that first call is
    // what reads them.
    const fs::path kids = h.data_dir() / "children";
    fs::create_directories(kids / "2");
    std::ofstream(kids / "2" / "child.json") << "{\"picture\": ";  // damaged
    std::ofstream(kids / "2" / "Player.dat", std::ios::binary) << chart({0, 4, 0});
    fs::create_directories(kids / "3");  // no child.json
    fs::create_directories(kids / "5");  // a fifth
    std::ofstream(kids / "5" / "Player.dat") << "someone's";
    h->settings().set_int("child", 4);  // played last, folder gone

    Children& c = h->service<Children>();
    // A numbered folder is enough to make a child: 2 counts despite its damaged child.json, and 3
    // although it is empty. Folder 5 lies beyond the four places and is not listed.
    ASSERT_EQ(c.list().size(), 2u);
    EXPECT_EQ(c.current(), 2) << "the first child there, not a new child 4";
    EXPECT_TRUE(h.logged("child 4 played last, but its folder is gone; playing as child 2"));
    EXPECT_TRUE(h.logged("/children/2/child.json] malformed JSON"));
    EXPECT_TRUE(h.logged("kept aside as child.json.damaged"));
    EXPECT_TRUE(h.logged("/children/5] is not a child's folder"));
    EXPECT_EQ(bytes_of(kids / "5" / "Player.dat"), "someone's");
    EXPECT_TRUE(fs::exists(kids / "2" / "child.json.damaged"));
    EXPECT_EQ(bytes_of(kids / "2" / "Player.dat"), chart({0, 4, 0})) << "the chart is the child's";
    // Neither folder holds a readable picture, so both children are given one, and the two must
    // differ.
    EXPECT_NE(c.find(2)->picture, c.find(3)->picture);
}

TEST(Children, ASecondCopyOfTheGameMakesAndMovesNothing) {
    // This first copy holds the data folder but never asks for Children. A children folder found
    // at the end could therefore only come from the second copy.
    Harness first;
    std::ofstream(first.data_dir() / "Player.dat", std::ios::binary) << chart({0, 0, 7});
    engine::WorldOptions options;
    options.data_dir = first.data_dir();
    options.echo_log = false;
    {
        // The second world is gone before the files are checked, so anything it might write while
        // closing would be noticed as well.
        engine::World second(options);
        Children& c = second.service<Children>();
        EXPECT_EQ(c.current(), 1) << "plays, saving nothing";
        EXPECT_TRUE(second.log().contains("in use by another running copy of the game"));
        c.choose(3);
        win(second, 1);
    }
    EXPECT_FALSE(fs::exists(first.data_dir() / "children"));
    EXPECT_EQ(bytes_of(first.data_dir() / "Player.dat"), chart({0, 0, 7}));
}

// One undisturbed run records the order of the save steps. Then the move is repeated from the
// start for each step, killed right after it, and the next start must reach the same end state.
TEST(Children, TheOlderChartMovesToTheFirstChildWhateverStepAKillStops) {
    using engine::SaveStep;
    const std::string older = chart({0, 2, 0, 9});
    // This runs before any SaveKills exists, so the saves made here are not among the counted
    // steps.
    const auto prepare = [&](Harness& h) {
        std::ofstream(h.data_dir() / "Player.dat", std::ios::binary) << older;
        h->settings().together([&] {
            h->settings().set_string("cart_name", "Player_HandBasket_0");
            h->settings().set_string("gift", "Toys Sprite_12");
            h->settings().set_int("gift_toy", 3);
            h->settings().set_float("volume_music", 0.5f);
        });
    };
    const auto whole = [&](Harness& h) {
        Children& c = h->service<Children>();
        EXPECT_EQ(c.current(), 1);
        EXPECT_EQ(bytes_of(c.folder_of(1) / "Player.dat"), older);
        EXPECT_FALSE(fs::exists(h.data_dir() / "Player.dat"));
        EXPECT_EQ(h->settings().get_string("cart_name"), "Player_HandBasket_0");
        EXPECT_EQ(h->settings().get_string("gift"), "Toys Sprite_12");
        EXPECT_EQ(h->settings().get_int("gift_toy"), 3);
        EXPECT_FLOAT_EQ(h->settings().get_float("volume_music"), 0.5f);
        // The shared file is opened directly because h->settings() also answers with the current
        // child's keys and so cannot show which file holds them.
        engine::Settings shared(h.data_dir() / "settings.json", h->log());
        EXPECT_FALSE(shared.has_key("cart_name")) << "the child's key left the shared file";
        EXPECT_FALSE(shared.has_key("gift"));
    };
    // The first child's picture, the chart's one rename, the child's keys in their file,
    // the keys out of the shared file, and the child played as stored.
    std::vector<SaveKills::Step> expected = SaveKills::one_save("child.json");
    // The chart is moved by a rename, not copied and deleted, so at every moment it is whole in
    // the old place or the new one.
    expected.push_back({"Player.dat", SaveStep::renamed});
    expected.push_back({"Player.dat", SaveStep::folder_synced});
    // The child's own file is written before the keys leave the shared one. A kill between the two
    // leaves the keys in both files, never in neither.
    for (const char* file : {"profile.json", "settings.json", "settings.json"})
        for (const SaveKills::Step& s : SaveKills::one_save(file)) expected.push_back(s);
    {
        Harness h;
        prepare(h);
        SaveKills record;
        h->service<Children>();
        EXPECT_EQ(record.steps(), expected);
        whole(h);
    }
    // k counts from 1, hence expected[k - 1]. If one save takes n steps, k = n stops after
    // child.json is complete and k = n + 1 right after the chart's rename. The last k kills when
    // all is written, and the next start must leave that as it is.
    for (std::size_t k = 1; k <= expected.size(); ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k) + " (" + expected[k - 1].file + ")");
        Harness h;
        prepare(h);
        {
            // The inner scope ends the killer before the restart, so the recovery itself runs
            // undisturbed.
            SaveKills kill(k);
            EXPECT_THROW(h->service<Children>(), SaveKills::Killed);
        }
        h.restart();
        whole(h);
    }
}

}  // namespace

namespace {

struct Title : testing_support::StoreDriver {
    explicit Title(int children) : StoreDriver(1) {
        Children& kids = world().service<Children>();
        // Child 1 already exists, so Title(1) adds nobody and Title(3) adds 2 and 3. They are
        // added before the scene loads, so that the title starts with them.
        for (int n = 2; n <= children; ++n) kids.add();
        EXPECT_TRUE(world().scenes().load_now("0_PlayGameScene"));
        harness().step();
    }
    // An object that does not exist counts as not shown, and so does one whose parent is hidden.
    bool shown(const std::string& name) {
        engine::Object* o = find(name);
        return o && o->active_in_hierarchy();
    }
};

TEST(ChildPicker, TheTitleShowsThePicturesOnlyForMoreThanOneChildAndATapPicksAndGreets) {
    {
        Title one(1);
        EXPECT_FALSE(one.shown("children")) << "one child: the title as it always was";
        EXPECT_TRUE(one.shown("btn_play"));
    }
    Title three(3);
    ASSERT_TRUE(three.shown("children"));
    EXPECT_TRUE(three.shown("slot_3"));
    EXPECT_FALSE(three.shown("slot_4"));
    Children& kids = three.world().service<Children>();
    std::set<const engine::Sprite*> faces;
    for (int slot = 1; slot <= 3; ++slot)
        faces.insert(three.component<engine::Image>("slot_" + std::to_string(slot)).sprite);
    EXPECT_EQ(faces.size(), 3u) << "each child its own picture";
    three.harness().run_seconds(3);
    EXPECT_EQ(three.harness().times_played("audio/children/who_plays.ogg"), 1);

    const int before = kids.current();
    // The tap must change the child: with child 2 playing it goes to slot 3, otherwise to slot 2.
    const int slot = before == 2 ? 3 : 2;
    three.tap("slot_" + std::to_string(slot));
    three.harness().step();
    // A slot is a place in the row, not a child's number, so the picker is asked who sits there.
    const int picked = three.component<ChildPicker>("children").child_in(slot);
    EXPECT_EQ(kids.current(), picked);
    const std::string hello = "audio/children/hello_" + kids.find(picked)->picture + ".ogg";
    EXPECT_EQ(three.harness().times_played(hello), 1) << hello;
    EXPECT_TRUE(three.object("slot_" + std::to_string(slot)).find_child("ring")->active_self());
    EXPECT_GT(three.object("slot_" + std::to_string(slot)).transform.scale.x, 1.0f);
    // A trip the chosen child left unfinished in an earlier run starts afresh; a gift that
    // waits for their chart stays.
    three.world().settings().set_string("cart_name", "Player_Trolly");
    three.world().settings().set_string("gift", "Toys Sprite_12");
    // Picking another child and coming back makes this a fresh choice: slot 2 goes by way of 3,
    // slot 3 by way of 2. The settings read next are again those of the child they were written
    // for.
    three.component<ChildPicker>("children").pick(slot == 2 ? 3 : 2);
    three.component<ChildPicker>("children").pick(slot);
    EXPECT_EQ(three.world().settings().get_string("cart_name"), "");
    EXPECT_EQ(three.world().settings().get_string("gift"), "Toys Sprite_12");
    for (int other = 1; other <= 3; ++other) {
        if (other != slot) {
            EXPECT_FALSE(
                three.object("slot_" + std::to_string(other)).find_child("ring")->active_self());
        }
    }
}

}  // namespace

namespace {

TEST(ChildrenPage, AddsChangesAPictureAndRemovesOnlyAfterASecondTap) {
    Title t(2);
    ChildrenPage& page = t.component<ChildrenPage>("children_page");
    Children& kids = t.world().service<Children>();
    page.Open();
    t.harness().step();
    EXPECT_TRUE(t.shown("children_page"));
    auto label = [&](int slot) {
        return t.object("child_" + std::to_string(slot))
            .find_child("btn_remove")
            ->find_child("label")
            ->get_component<engine::Text>()
            ->text;
    };

    page.Add();
    ASSERT_EQ(kids.list().size(), 3u);
    EXPECT_TRUE(t.shown("slot_3")) << "the title's row shows the new child at once";
    const std::string before = kids.list()[0].picture;
    page.NextPicture(1);
    EXPECT_NE(kids.list()[0].picture, before);

    // The number is kept before the removal, because afterwards slot 2 belongs to the child who
    // moved up.
    const int second = kids.list()[1].number;
    page.Remove(2);
    EXPECT_EQ(kids.list().size(), 3u) << "one tap only asks";
    EXPECT_EQ(label(2), ChildrenPage::confirm_text);
    // One second past the limit the question has lapsed. The next tap therefore counts as a first
    // one, and the tap right after it removes the child.
    t.harness().run_seconds(ChildrenPage::confirm_seconds + 1);
    page.Remove(2);
    EXPECT_EQ(kids.list().size(), 3u) << "a second tap long after asks again";
    page.Remove(2);
    EXPECT_EQ(kids.list().size(), 2u);
    EXPECT_EQ(kids.find(second), nullptr);
    EXPECT_TRUE(fs::exists(kids.children_folder() / (std::to_string(second) + ".removed")));
    // The question must not stay on the slot, or one tap would remove the child who has moved up
    // into it.
    EXPECT_EQ(label(2), ChildrenPage::remove_text);

    page.Remove(1);
    page.Remove(1);
    EXPECT_EQ(kids.list().size(), 1u);
    EXPECT_FALSE(t.shown("btn_remove")) << "the last child cannot be removed";
    EXPECT_FALSE(t.shown("children")) << "one child: the title's row goes";
    // One child is left, so three adds bring the number back to four and the add button goes.
    for (int n = 0; n < 3; ++n) page.Add();
    EXPECT_FALSE(t.shown("btn_add")) << "four at most";
    page.Close();
    EXPECT_FALSE(t.shown("children_page"));
}

}  // namespace
