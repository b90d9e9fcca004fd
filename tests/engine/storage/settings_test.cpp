// Stored settings: values by key, written atomically on every change, and a damaged file
// moved aside with a log line while the game starts from defaults.
#include "engine/storage/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

class StoredSettings : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::Harness::scratch_content_dir(); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "settings.json"; }
    std::string on_disk() const {
        std::ifstream in(file());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir_;
    Log log_;
};

TEST_F(StoredSettings, ValuesByKeyAndDefaults) {
    log_.set_echo(false);
    Settings s(file(), log_);
    EXPECT_EQ(s.get_int("exp"), 0);
    EXPECT_EQ(s.get_string("cart_name"), "");
    EXPECT_EQ(s.get_float("player_x"), 0.0f);
    EXPECT_EQ(s.get_int("exp", 5), 5);
    EXPECT_FALSE(s.has_key("exp"));

    s.set_int("exp", 3);
    s.set_float("player_x", -12.75f);
    s.set_string("cart_name", "trolley \"big\" ü");
    s.set_int("negative", -2147483647 - 1);
    EXPECT_TRUE(s.has_key("exp"));
    EXPECT_EQ(s.get_int("exp"), 3);
    EXPECT_EQ(s.get_float("player_x"), -12.75f);
    EXPECT_EQ(s.get_string("cart_name"), "trolley \"big\" ü");
    // Asked as another type: the fallback, the stored value stays.
    EXPECT_EQ(s.get_int("cart_name"), 0);
    EXPECT_EQ(s.get_string("exp"), "");
    // Setting with another type replaces.
    s.set_string("exp", "x");
    EXPECT_EQ(s.get_int("exp"), 0);
    EXPECT_EQ(s.get_string("exp"), "x");
    s.delete_key("exp");
    EXPECT_FALSE(s.has_key("exp"));
    s.delete_key("never there");

    Settings again(file(), log_);
    EXPECT_FALSE(again.has_key("exp"));
    EXPECT_EQ(again.get_float("player_x"), -12.75f);
    EXPECT_EQ(again.get_string("cart_name"), "trolley \"big\" ü");
    EXPECT_EQ(again.get_int("negative"), -2147483647 - 1);
    again.delete_all();
    EXPECT_FALSE(Settings(file(), log_).has_key("player_x"));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoredSettings, EveryChangeIsOnDiskAtOnceWithNoLeftovers) {
    Settings s(file(), log_);
    struct Change {
        std::function<void()> apply;
        const char* visible;
        bool present;
    };
    const Change changes[] = {
        {[&] { s.set_int("gift", 7); }, "\"gift\"", true},
        {[&] { s.set_float("scale", 0.1f); }, "\"0.1\"", true},
        {[&] { s.set_string("spinad", "yes"); }, "\"yes\"", true},
        {[&] { s.delete_key("gift"); }, "\"gift\"", false},
    };
    for (const auto& c : changes) {
        c.apply();
        EXPECT_EQ(on_disk().find(c.visible) != std::string::npos, c.present) << c.visible << "\n"
                                                                             << on_disk();
        EXPECT_EQ(files(), std::vector<std::string>{"settings.json"});
    }
}

struct DamagedCase {
    const char* name;
    const char* text;
};

class DamagedSettings : public StoredSettings, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettings, MovedAsideLoggedAndDefaults) {
    log_.set_echo(false);
    { std::ofstream(file()) << GetParam().text; }
    Settings s(file(), log_);
    EXPECT_FALSE(s.has_key("exp"));
    EXPECT_EQ(s.get_int("exp"), 0);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find(file().string()), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("damaged"), std::string::npos);
    fs::path aside = dir_ / "settings.json.damaged";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream in(aside);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), GetParam().text);
    EXPECT_FALSE(fs::exists(file()));
    // The next change writes a good file again.
    s.set_int("exp", 1);
    EXPECT_EQ(Settings(file(), log_).get_int("exp"), 1);
    EXPECT_EQ(log_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(DamagedCase{"empty", ""},
                      DamagedCase{"cut short", R"({"version": 1, "values": {"exp": {"in)"},
                      DamagedCase{"not an object", "[1, 2]"},
                      DamagedCase{"no values", R"({"version": 1})"},
                      DamagedCase{"bare value", R"({"version": 1, "values": {"exp": 5}})"},
                      DamagedCase{"wrong inner type",
                                  R"({"version": 1, "values": {"exp": {"int": "5"}}})"},
                      DamagedCase{"float that is no number",
                                  R"({"version": 1, "values": {"x": {"float": "1,5"}}})"},
                      DamagedCase{"binary junk", "\x01\x02\xff\xfe"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SettingsInWorld, TheHarnessDataFolderHoldsTheFile) {
    testing_support::Harness h;
    h->settings().set_string("cart_name", "basket");
    EXPECT_TRUE(fs::exists(h.data_dir() / "settings.json"));
    EXPECT_EQ(h->settings().file().parent_path(), h.data_dir());
}

}  // namespace
