// The toy-count store: "Player.dat" read before every query and increment, created or
// replaced from the record in memory when missing or damaged.
#include "game/rewards/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/nrbf.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

struct Store {
    Harness h;
    Player* player = nullptr;

    Player& create() {
        player = h->create_object("PlayerObjectCountDataSet").add_component<Player>();
        return *player;
    }
    fs::path file() const { return h.data_dir() / "Player.dat"; }
    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_bytes(const std::string& b) const { std::ofstream(file(), std::ios::binary) << b; }
    std::vector<std::int32_t> counts() const {
        auto c = toy_count_file::decode(bytes(), nullptr);
        return c ? *c : std::vector<std::int32_t>{};
    }
    int save_lines(const std::string& ending) {
        int n = 0;
        for (const std::string& line : h->log().lines())
            if (line == " Save Stage ; ============" + ending) ++n;
        return n;
    }
};

TEST(PlayerStore, FirstRunCreatesTheFileOfTenZeros) {
    Store s;
    ASSERT_FALSE(fs::exists(s.file()));
    Player& p = s.create();
    EXPECT_TRUE(s.h.logged("Player.dat")) << "the missing file is logged";
    ASSERT_TRUE(fs::exists(s.file()));
    EXPECT_EQ(fs::file_size(s.file()), 181u);
    EXPECT_EQ(s.bytes(), toy_count_file::encode(std::vector<std::int32_t>(10, 0)));
    EXPECT_EQ(p.ReturnTheItemCount(4), 0);
    EXPECT_TRUE(p.object().kept_alive());
    EXPECT_EQ(Player::_old.get(), &p);
}

TEST(PlayerStore, WinningAToyTwiceCountsTwoInTheFile) {
    Store s;
    Player& p = s.create();
    p.SaveTheItemCount(3);
    p.SaveTheItemCount(3);
    EXPECT_EQ(s.save_lines("0"), 1);
    EXPECT_EQ(s.save_lines("1"), 1);
    std::vector<std::int32_t> expected(10, 0);
    expected[3] = 2;
    EXPECT_EQ(s.counts(), expected);
    EXPECT_EQ(p.ReturnTheItemCount(3), 2);
    // Entry 3 sits at byte 140 + 4 * 3, little-endian.
    std::string b = s.bytes();
    ASSERT_EQ(b.size(), 181u);
    EXPECT_EQ(b.substr(152, 4), std::string("\x02\x00\x00\x00", 4));
}

TEST(PlayerStore, TheFileIsTheTruthForEveryQuery) {
    Store s;
    Player& p = s.create();
    std::vector<std::int32_t> on_disk(10, 0);
    on_disk[5] = 41;
    s.write_bytes(toy_count_file::encode(on_disk));
    EXPECT_EQ(p.ReturnTheItemCount(5), 41);
    p.SaveTheItemCount(5);
    EXPECT_EQ(s.save_lines("41"), 1);
    EXPECT_EQ(s.counts()[5], 42);
}

TEST(PlayerStore, ADamagedFileIsReplacedByTheRecordInMemory) {
    const std::vector<std::string> damaged = {
        "",
        "not a save file",
        toy_count_file::encode(std::vector<std::int32_t>(10, 1)).substr(0, 150),
        engine::nrbf::write_single_int32_array_object(toy_count_file::library, "OtherStat", "count",
                                                      std::vector<std::int32_t>(10, 9)),
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Store s;
        Player& p = s.create();
        p.SaveTheItemCount(1);
        s.h->log().clear();
        s.write_bytes(damaged[i]);
        EXPECT_EQ(p.ReturnTheItemCount(1), 1) << "case " << i;
        EXPECT_FALSE(s.h->log().lines().empty()) << "case " << i << ": the failure is logged";
        std::vector<std::int32_t> expected(10, 0);
        expected[1] = 1;
        EXPECT_EQ(s.counts(), expected) << "case " << i;
    }
}

TEST(PlayerStore, AToyOutsideTheRecordReadsZeroAndChangesNothing) {
    Store s;
    Player& p = s.create();
    p.SaveTheItemCount(9);
    const std::string before = s.bytes();
    for (int toy : {-1, 10, 1000}) {
        EXPECT_EQ(p.ReturnTheItemCount(toy), 0) << toy;
        p.SaveTheItemCount(toy);
        EXPECT_EQ(s.bytes(), before) << toy;
    }
    EXPECT_EQ(s.save_lines("0"), 1) << "only toy 9 logged a save";
}

TEST(PlayerStore, ASecondStoreReplacesTheFirstAndTheCountsSurvive) {
    Store s;
    Player& first = s.create();
    first.SaveTheItemCount(2);
    engine::Ref<engine::Object> first_object = &first.object();
    Player& second = *s.h->create_object("PlayerObjectCountDataSet").add_component<Player>();
    EXPECT_EQ(Player::_old.get(), &second);
    s.h.step();
    EXPECT_FALSE(first_object) << "the older store's object is gone";
    EXPECT_EQ(s.h->find("PlayerObjectCountDataSet"), &second.object());
    EXPECT_EQ(second.ReturnTheItemCount(2), 1);
}

TEST(PlayerStore, ALongerRecordFromTheSceneKeepsTheFilesLengthOnceWritten) {
    testing_support::ScratchContent content;
    content.write("scenes/build_list.json", R"({"scenes": ["chart"]})");
    content.write("scenes/chart.json",
                  R"({"objects": [{"name": "PlayerObjectCountDataSet", "components": [
              {"type": "Player", "myCountStat": {"count": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}}]}]})");
    Harness& h = content.make_harness();
    h->scenes().load_build_list();
    ASSERT_TRUE(h->scenes().load_now("chart"));
    Player* p = h->find("PlayerObjectCountDataSet")->get_component<Player>();
    p->SaveTheItemCount(11);
    EXPECT_EQ(fs::file_size(h.data_dir() / "Player.dat"), 141u + 4 * 12);
    EXPECT_EQ(p->ReturnTheItemCount(11), 1);

    // A store whose own record is shorter takes the file's twelve entries.
    Player* plain = h->create_object("PlayerObjectCountDataSet").add_component<Player>();
    EXPECT_EQ(plain->myCountStat.counts().size(), 12u);
    EXPECT_EQ(plain->ReturnTheItemCount(11), 1);
}

}  // namespace
