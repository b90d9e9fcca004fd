// Stored settings: values by key, written atomically on every change; nothing stored is lost
// to a damaged, strange, unreadable or newer file.
#include "engine/storage/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <cmath>

#include "engine/core/log.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

// Tests plant or read the settings file directly and judge Settings by three things: the values it
// returns, the bytes in dir_, and the lines it puts in log_. TearDown removes the whole folder, so
// a test may leave copies, links or pipes behind.
class StoredSettings : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::Harness::scratch_content_dir(); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "settings.json"; }
    // Reads the raw bytes past Settings, so a check sees what was really written. A file that
    // cannot be opened gives an empty string, so a missing file and an empty one look alike here.
    std::string on_disk(const fs::path& path) const {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string on_disk() const {
        std::ifstream in(file());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Directory order is unspecified, hence the sort before lists are compared. Names that start
    // with a dot are listed too, so a temporary file left by a save would show up.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir_;
    // Shared by every Settings a test makes, so line counts add up over several loads until
    // clear() is called.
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
    // -12.75 has an exact binary form, so the exact comparisons below hold even after a trip
    // through the file.
    s.set_float("player_x", -12.75f);
    s.set_string("cart_name", "trolley \"big\" ü");
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit in an
    // int, so a plain literal would have a wider type.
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
    // Deleting a key that was not stored must pass quietly; the empty log checked at the end
    // covers this too.
    s.delete_key("never there");

    // A second object on the same file has nothing in memory from the first, so what it returns
    // must have come from disk.
    Settings again(file(), log_);
    EXPECT_FALSE(again.has_key("exp"));
    EXPECT_EQ(again.get_float("player_x"), -12.75f);
    EXPECT_EQ(again.get_string("cart_name"), "trolley \"big\" ü");
    EXPECT_EQ(again.get_int("negative"), -2147483647 - 1);
    again.delete_all();
    // A fresh load shows that delete_all reached the file and did not just empty the memory of the
    // object it was called on.
    EXPECT_FALSE(Settings(file(), log_).has_key("player_x"));
    // Neither a read as the wrong type nor the deletion of a missing key counts as something to
    // report.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoredSettings, EveryChangeIsOnDiskAtOnceWithNoLeftovers) {
    Settings s(file(), log_);
    struct Change {
        std::function<void()> apply;
        const char* visible;
        bool present;
    };
    // The rows run in order on one object: the last deletes the key that the first stored. The
    // quotes around 0.1 are part of the check, as a float is kept as text, and in its short form
    // rather than as 0.100000001.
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
        // The whole folder is compared after each change, so a temporary file that outlives its
        // save fails here even when the settings themselves are right.
        EXPECT_EQ(files(), std::vector<std::string>{"settings.json"});
    }
}

struct DamagedCase {
    const char* name;
    // Must hold no zero byte: the test writes and compares it as a C string, which would end
    // there.
    const char* text;
};

class DamagedSettings : public StoredSettings, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettings, MovedAsideLoggedAndDefaults) {
    log_.set_echo(false);
    { std::ofstream(file()) << GetParam().text; }
    // The constructor does all the work under test: it reads the file, finds it damaged, moves it
    // aside and logs, before a value is asked for.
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
    // Moved, not copied: until the next change there is no file under the normal name.
    EXPECT_FALSE(fs::exists(file()));
    // The next change writes a good file again.
    s.set_int("exp", 1);
    // This load must find nothing to complain about, which is why the line count below is still
    // one.
    EXPECT_EQ(Settings(file(), log_).get_int("exp"), 1);
    EXPECT_EQ(log_.lines().size(), 1u);
}

// The cases are named by index because a gtest parameter name may not contain spaces, which
// several of the case names do.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(DamagedCase{"empty", ""},
                      DamagedCase{"cut short", R"({"version": 1, "values": {"exp": {"in)"},
                      DamagedCase{"not an object", "[1, 2]"},
                      DamagedCase{"no values", R"({"version": 1})"},
                      DamagedCase{"values not an object", R"({"version": 1, "values": [1]})"},
                      DamagedCase{"version not a number", R"({"version": "1", "values": {}})"},
                      DamagedCase{"binary junk", "\x01\x02\xff\xfe"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(StoredSettings, MalformedJsonNamesItsLineAndColumn) {
    log_.set_echo(false);
    { std::ofstream(file()) << "{\"version\": 1,\n \"values\": {\n  \"exp\": {\"int\": 1},\n }}"; }
    Settings s(file(), log_);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("line 4, column 2"), std::string::npos) << log_.lines()[0];
}

// One bad value is refused by name; every other value stays, and the file as it was is kept.
TEST_F(StoredSettings, ValuesThatCannotBeReadBackAsStoredAreRefusedOneByOne) {
    log_.set_echo(false);
    // Here entry is the raw JSON stored under the key "bad", and why is a piece of the expected
    // message. The integers sit just outside the 32-bit range (-2147483649 is one too low) or far
    // beyond it. 1e60 would fit a double but not a float, whose largest value is about 3.4e38. The
    // last two rows show that an entry must be an object with exactly one type in it.
    const struct {
        const char* entry;
        const char* why;
    } rows[] = {
        {R"({"int": 5000000000})", "does not fit in 32 bits"},
        {R"({"int": -2147483649})", "does not fit in 32 bits"},
        {R"({"int": 18446744073709551615})", "does not fit in 32 bits"},
        {R"({"int": 1.5})", "whole number"},
        {R"({"int": "5"})", "whole number"},
        {R"({"float": "nan"})", "not a finite number"},
        {R"({"float": "-inf"})", "not a finite number"},
        {R"({"float": "1e60"})", "not a finite number"},
        {R"({"float": "1,5"})", "not a finite number"},
        {R"({"float": 0.5})", "as text"},
        {R"({"string": 3})", "expected text"},
        {R"({"bool": true})", "unknown type"},
        {"5", "expected one of"},
        {R"({"int": 1, "string": "x"})", "expected one of"},
    };
    for (const auto& row : rows) {
        // Starting from an empty folder lets each row's copy take the plain name
        // settings.json.damaged. Without this the second row's copy would get a numbered name, and
        // the check below would read the first row's text.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        // The bad entry stands between two good ones, so reading has to carry on after the refusal
        // for "exp" to survive.
        const std::string text =
            std::string(
                R"({"version": 1, "values": {"cart_name": {"string": "Player_Trolly"}, "bad": )") +
            row.entry + R"(, "exp": {"int": 1}}})";
        { std::ofstream(file()) << text; }
        Settings s(file(), log_);
        EXPECT_FALSE(s.has_key("bad")) << row.entry;
        EXPECT_EQ(s.get_string("cart_name"), "Player_Trolly") << row.entry;
        EXPECT_EQ(s.get_int("exp"), 1) << row.entry;
        // One line names the refused value and the reason, the next says where the untouched file
        // went.
        ASSERT_EQ(log_.lines().size(), 2u) << row.entry;
        EXPECT_NE(log_.lines()[0].find("refused \"bad\": "), std::string::npos) << log_.lines()[0];
        EXPECT_NE(log_.lines()[0].find(row.why), std::string::npos) << log_.lines()[0];
        EXPECT_NE(log_.lines()[1].find("kept aside as settings.json.damaged"), std::string::npos)
            << log_.lines()[1];
        EXPECT_EQ(on_disk(dir_ / "settings.json.damaged"), text) << row.entry;
        // The good values are on disk again at once.
        Settings again(file(), log_);
        EXPECT_EQ(again.get_string("cart_name"), "Player_Trolly") << row.entry;
        // Still two lines: loading the file again refuses nothing, so the first load had already
        // written it without the bad entry, before a set call was made.
        EXPECT_EQ(log_.lines().size(), 2u) << row.entry;
    }
    Settings s(file(), log_);
    // The same rule on the way in: a stored "nan" is refused on reading, so set_float must not let
    // one in.
    s.set_float("player_x", std::nanf(""));
    EXPECT_FALSE(s.has_key("player_x")) << "a float that is no number is not stored";
    EXPECT_TRUE(log_.contains("refused \"player_x\""));
}

TEST_F(StoredSettings, AFileFromANewerGameIsKeptAsideNeverDowngraded) {
    log_.set_echo(false);
    const std::string newer =
        R"({"version": 2, "values": {"exp": {"int": 1}, "more": {"list": [1]}}})";
    { std::ofstream(file()) << newer; }
    Settings s(file(), log_);
    // This "exp" entry looks just like one of layout 1, yet it is not picked out: a newer layout
    // is set aside as a whole.
    EXPECT_FALSE(s.has_key("exp"));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find(
                  "newer version of the game (layout 2); kept aside as settings.json.newer"),
              std::string::npos)
        << log_.lines()[0];
    s.set_int("exp", 1);
    // The change went to a new file under the normal name, in layout 1, and left the newer game's
    // file byte for byte as it was.
    EXPECT_EQ(on_disk(dir_ / "settings.json.newer"), newer);
    EXPECT_NE(on_disk().find("\"version\": 1"), std::string::npos) << on_disk();
}

// Fifty thousand keys took seconds to read; a file far past what the game stores is not read
// at all, and kept as it was.
TEST_F(StoredSettings, AFileFarTooLargeIsKeptAsideUnreadAndTheGameStartsFromDefaults) {
    log_.set_echo(false);
    // Builds about 1.2 MB of valid settings, roughly 24 bytes a key. As nothing in it is
    // malformed, its size is the one reason to turn it away.
    std::string huge = R"({"version": 1, "values": {)";
    for (int key = 0; key < 50000; ++key)
        huge += (key ? ", " : "") + ("\"key" + std::to_string(key) + "\": {\"int\": 1}");
    huge += "}}";
    { std::ofstream(file()) << huge; }
    Settings s(file(), log_);
    EXPECT_FALSE(s.has_key("key0"));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find(file().string()), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("too large to be this game's settings"), std::string::npos)
        << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find("kept aside as settings.json.too-large"), std::string::npos)
        << log_.lines()[0];
    s.set_int("music", 1);
    EXPECT_EQ(on_disk(dir_ / "settings.json.too-large"), huge);
    EXPECT_EQ(Settings(file(), log_).get_int("music"), 1);
}

TEST_F(StoredSettings, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    log_.set_echo(false);
    // The Settings of one pass moves the bad file away, so the next pass writes a new one under
    // the same name. Nothing is set in between, so no good file gets in the way.
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        { std::ofstream(file()) << text; }
        Settings s(file(), log_);
    }
    EXPECT_EQ(on_disk(dir_ / "settings.json.damaged"), "first damage");
    EXPECT_EQ(on_disk(dir_ / "settings.json.damaged-2"), "second damage");
    EXPECT_EQ(on_disk(dir_ / "settings.json.damaged-3"), "third damage");
    EXPECT_TRUE(log_.contains("kept aside as settings.json.damaged-3"));
}

TEST_F(StoredSettings, ADamagedFileThatCannotBeMovedAsideIsLeftAndNeverWrittenOver) {
    log_.set_echo(false);
    { std::ofstream(file()) << "damaged"; }
    // Every name for a copy is taken.
    { std::ofstream(dir_ / "settings.json.damaged") << "old copy"; }
    // Together with the plain name this takes 99 names, "-2" to "-99" included. The search for a
    // free name has to give up there rather than go on to "-100".
    for (int copy = 2; copy <= 99; ++copy)
        std::ofstream(dir_ / ("settings.json.damaged-" + std::to_string(copy))) << "old copy";
    Settings s(file(), log_);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("could not keep it aside"), std::string::npos)
        << log_.lines()[0];
    // The message must not claim a copy that was not made.
    EXPECT_EQ(log_.lines()[0].find("kept aside as"), std::string::npos) << log_.lines()[0];
    s.set_int("exp", 1);
    EXPECT_EQ(s.get_int("exp"), 1) << "this run still has its values in memory";
    // Since the damaged file is still the only copy of what it holds, saving is off for this run:
    // the change above lives in memory and the file keeps its text.
    EXPECT_FALSE(s.saves());
    EXPECT_EQ(on_disk(), "damaged");
}

// Not damaged, only not readable here: left exactly as it is, whatever this run changes.
TEST_F(StoredSettings, AFileThatCannotBeReadIsNotDamagedAndIsNeverWrittenOver) {
    log_.set_echo(false);
    // Each row puts something other than a readable regular file at the settings path. The link is
    // relative, so it is resolved in its own folder and points at itself, which the system reports
    // as too many levels of links.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } rows[] = {
        {"folder", [&] { fs::create_directory(file()); }, "is a folder"},
        // A pipe would block a plain open until something writes into it.
        {"pipe", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }, "not a regular file"},
        {"link loop", [&] { fs::create_symlink("settings.json", file()); },
         "levels of symbolic links"},
    };
    for (const auto& row : rows) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        row.make();
        Settings s(file(), log_);
        // The change comes before the checks on purpose: a save that went ahead would replace the
        // folder, pipe or link with a regular file.
        s.set_string("cart_name", "Player_Trolly");
        EXPECT_EQ(s.get_string("cart_name"), "Player_Trolly") << row.name;
        ASSERT_EQ(log_.lines().size(), 1u) << row.name;
        EXPECT_NE(log_.lines()[0].find(row.reason), std::string::npos) << log_.lines()[0];
        EXPECT_EQ(log_.lines()[0].find("damaged"), std::string::npos) << log_.lines()[0];
        EXPECT_EQ(files(), std::vector<std::string>{"settings.json"}) << row.name;
        // symlink_status looks at the link itself. Following the looping link would raise an error
        // instead of giving an answer.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file()))) << row.name;
    }
}

TEST_F(StoredSettings, ASaveKeepsALinkALinkAndAPrivateFilePrivate) {
    log_.set_echo(false);
    fs::create_directory(dir_ / "elsewhere");
    const fs::path target = dir_ / "elsewhere" / "real.json";
    { Settings(target, log_).set_int("exp", 1); }
    // A save that puts a new file in place of the old one would give it default permissions, so
    // the mode is narrowed first to see whether it carries over.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink(target, file());
    Settings s(file(), log_);
    EXPECT_EQ(s.get_int("exp"), 1);
    s.set_int("exp", 2);
    // Had the save replaced the link, the new value would sit in dir_ while the real file kept 1,
    // which the next check would notice.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(Settings(target, log_).get_int("exp"), 2);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoredSettings, ARunWithoutTheDataFolderReadsButNeverWrites) {
    log_.set_echo(false);
    { Settings(file(), log_).set_int("exp", 1); }
    const std::string before = on_disk();
    // With false as the third argument the object still loads the file, but neither a set nor
    // delete_all may touch it, as another running copy may hold the folder.
    Settings s(file(), log_, false);
    EXPECT_EQ(s.get_int("exp"), 1);
    s.set_int("exp", 7);
    s.delete_all();
    EXPECT_EQ(on_disk(), before);
}

// Checks the wiring rather than the class: the world's own settings must land in the harness's
// data folder, not in some other place.
TEST(SettingsInWorld, TheHarnessDataFolderHoldsTheFile) {
    testing_support::Harness h;
    h->settings().set_string("cart_name", "basket");
    EXPECT_TRUE(fs::exists(h.data_dir() / "settings.json"));
    EXPECT_EQ(h->settings().file().parent_path(), h.data_dir());
}

}  // namespace
