// The toy-count store: "Player.dat" read before every query and increment, created from the
// record in memory when missing, kept aside first when damaged, never written over when it
// is there but cannot be read.
#include "game/rewards/Player.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

// Runs a Player component against a throwaway data folder and checks it from three sides: the
// bytes of Player.dat, the counts it returns and the lines it logs. Store owns the Harness,
// create() adds the component, and tests change the file between calls to see whether disk or
// memory wins. Anything standing in the file's place must be put there before create(), because
// the component reads or makes the file as soon as it is added. The later tests build
// engine::World directly, to share one folder between two worlds, drop user rights or take the
// home folder away.
struct Store {
    Harness h;
    Player* player = nullptr;

    Player& create() {
        player = h->create_object("PlayerObjectCountDataSet").add_component<Player>();
        return *player;
    }
    fs::path file() const { return h.data_dir() / "Player.dat"; }
    std::string bytes() const { return bytes_of(file()); }
    // Reads the whole file in binary, so sizes and offsets match the disk. A missing file and an
    // empty one both give an empty string; a test that must tell them apart asks the file system
    // too.
    static std::string bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_bytes(const std::string& b) const { std::ofstream(file(), std::ios::binary) << b; }
    // A file that does not decode gives an empty vector, which cannot equal the ten-entry vectors
    // the tests expect, so a broken save fails the comparison.
    std::vector<std::int32_t> counts() const {
        auto c = toy_count_file::decode(bytes(), nullptr);
        return c ? *c : std::vector<std::int32_t>{};
    }
    // Counts log lines equal to the save line with this ending. The ending is the count as it
    // stood before the win, so the first win logs 0. The whole line is compared, so "1" does not
    // match a line ending in "41".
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
    // 140 bytes come before the entries, ten entries take 4 bytes each and one closing byte
    // follows: 140 + 40 + 1 = 181.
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
    // Each save logs the count it found, then stores one more: 0 then 1 in the log, 2 in the file.
    EXPECT_EQ(s.save_lines("0"), 1);
    EXPECT_EQ(s.save_lines("1"), 1);
    std::vector<std::int32_t> expected(10, 0);
    expected[3] = 2;
    EXPECT_EQ(s.counts(), expected);
    EXPECT_EQ(p.ReturnTheItemCount(3), 2);
    // Entry 3 sits at byte 140 + 4 * 3, little-endian.
    std::string b = s.bytes();
    ASSERT_EQ(b.size(), 181u);
    // The length 4 is needed because the text holds zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(b.substr(152, 4), std::string("\x02\x00\x00\x00", 4));
}

TEST(PlayerStore, TheFileIsTheTruthForEveryQuery) {
    Store s;
    Player& p = s.create();
    // The file is changed behind the running store, whose memory still has 0 for toy 5. An answer
    // of 41 can therefore come from the disk alone, and the win must add to 41, giving 42.
    std::vector<std::int32_t> on_disk(10, 0);
    on_disk[5] = 41;
    s.write_bytes(toy_count_file::encode(on_disk));
    EXPECT_EQ(p.ReturnTheItemCount(5), 41);
    p.SaveTheItemCount(5);
    EXPECT_EQ(s.save_lines("41"), 1);
    EXPECT_EQ(s.counts()[5], 42);
}

// A damaged file is kept aside, byte for byte, before the record in memory is written.
TEST(PlayerStore, ADamagedFileIsKeptAsideThenReplacedByTheRecordInMemory) {
    const std::string ones = toy_count_file::encode(std::vector<std::int32_t>(10, 1));
    // Each text fails to decode for its own reason. The cut at 150 falls inside the entries: they
    // start at 140, so entries 0 and 1 are whole and entry 2 has two of its four bytes. The last
    // one is well formed but names another class, and its nines would show up if it were accepted.
    const std::vector<std::string> damaged = {
        "",
        "not a save file",
        ones.substr(0, 150),
        // Only the end marker is missing: every count is there, and must not be lost.
        ones.substr(0, ones.size() - 1),
        engine::nrbf::write_single_int32_array_object(toy_count_file::library, "OtherStat", "count",
                                                      std::vector<std::int32_t>(10, 9)),
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Store s;
        Player& p = s.create();
        p.SaveTheItemCount(1);
        // Drops the lines logged by creation and the first win, so the checks below see what the
        // damaged file caused.
        s.h->log().clear();
        s.write_bytes(damaged[i]);
        // A query is enough to set the damaged file aside and write a new one; no win is needed.
        EXPECT_EQ(p.ReturnTheItemCount(1), 1) << "case " << i;
        EXPECT_TRUE(s.h.logged("Player.dat: damaged (")) << "case " << i;
        EXPECT_TRUE(s.h.logged("kept aside as Player.dat.damaged,")) << "case " << i;
        EXPECT_EQ(s.bytes_of(s.file().string() + ".damaged"), damaged[i]) << "case " << i;
        // The record in memory has a single 1, at toy 1, while the cut files have 1 in every
        // entry. Comparing all ten entries shows which of the two was written back; toy 1 alone
        // would look the same either way.
        std::vector<std::int32_t> expected(10, 0);
        expected[1] = 1;
        EXPECT_EQ(s.counts(), expected) << "case " << i;
    }
}

TEST(PlayerStore, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    Store s;
    Player& p = s.create();
    // The query after each write does the moving. The first round also leaves a good Player.dat
    // behind, so the second text is a new damage, and it gets the "-2" name because ".damaged" is
    // taken.
    for (const char* text : {"first damage", "second damage"}) {
        s.write_bytes(text);
        p.ReturnTheItemCount(0);
    }
    EXPECT_EQ(s.bytes_of(s.file().string() + ".damaged"), "first damage");
    EXPECT_EQ(s.bytes_of(s.file().string() + ".damaged-2"), "second damage");
    EXPECT_EQ(s.counts(), std::vector<std::int32_t>(10, 0));
}

// A file that is there but cannot be read may hold a whole collection: it is never written
// over, however many toys are won meanwhile, and the log says why nothing was saved.
TEST(PlayerStore, AFileThatCannotBeReadIsLeftAsItIs) {
    // Each row puts something other than a regular file at the path. Opening a pipe that has no
    // writer would normally block, so the store has to look at the kind of file before reading.
    // The link points to its own name and can never be resolved.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } rows[] = {
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder"},
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
        {"link loop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         "levels of symbolic links"},
    };
    for (const auto& row : rows) {
        Store s;
        // Must come before create(), which would otherwise make a regular file there first.
        row.make(s.file());
        Player& p = s.create();
        p.SaveTheItemCount(2);
        EXPECT_EQ(p.ReturnTheItemCount(2), 1) << row.name << ": this run counts in memory";
        EXPECT_TRUE(s.h.logged(row.reason)) << row.name;
        EXPECT_TRUE(s.h.logged("left as it is")) << row.name;
        EXPECT_TRUE(s.h.logged("Player.dat: not saved")) << row.name;
        // This case must stay apart from the damaged one, which would move the entry aside and
        // write a new file in its place.
        EXPECT_FALSE(s.h.logged("damaged")) << row.name;
        // symlink_status looks at the entry itself; following the looped link would end in an
        // error instead of an answer.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(s.file()))) << row.name;
        EXPECT_FALSE(fs::exists(s.file().string() + ".damaged")) << row.name;
    }
    // Once the file can be read again, the counts in it are the truth and saving resumes.
    Store s;
    fs::create_directory(s.file());
    Player& p = s.create();
    // The same store goes on running while its obstacle is replaced by a good file. Its memory has
    // 0 for toy 4, so 7 proves that it read the 6 before adding one.
    fs::remove(s.file());
    std::vector<std::int32_t> on_disk(10, 0);
    on_disk[4] = 6;
    s.write_bytes(toy_count_file::encode(on_disk));
    p.SaveTheItemCount(4);
    EXPECT_EQ(s.counts()[4], 7);
}

// Two games on one data folder would each read a count and write their own, losing wins.
// The one that comes second is told, counts in memory only, and writes nothing.
TEST(PlayerStore, ASecondGameOnTheSameDataFolderSavesNothing) {
    // Built first, so this world holds the folder when the second one opens it.
    Harness first;
    std::vector<std::int32_t> on_disk(10, 0);
    on_disk[3] = 5;
    const fs::path file = first.data_dir() / "Player.dat";
    std::ofstream(file, std::ios::binary) << toy_count_file::encode(on_disk);
    first->settings().set_int("exp", 1);

    engine::WorldOptions options;
    options.data_dir = first.data_dir();
    options.echo_log = false;
    {
        engine::World second(options);
        EXPECT_TRUE(second.log().contains("in use by another running copy of the game"));
        EXPECT_FALSE(second.data_folder().writable());
        EXPECT_EQ(second.settings().get_int("exp"), 1) << "it still reads";
        second.settings().set_int("exp", 9);
        // Two wins, so that a message repeated at every save would be counted more than once
        // below.
        Player& p = *second.create_object("PlayerObjectCountDataSet").add_component<Player>();
        p.SaveTheItemCount(3);
        p.SaveTheItemCount(3);
        int told = 0;
        for (const std::string& line : second.log().lines())
            told += line.find("another running copy") != std::string::npos;
        EXPECT_EQ(told, 1) << "said once, when the folder was taken, not at every save";
    }
    // Also fails if the file no longer decodes, since an empty result equals no vector.
    EXPECT_EQ(toy_count_file::decode(Store::bytes_of(file), nullptr), on_disk);
    EXPECT_EQ(first->settings().get_int("exp"), 1);
    // Reads settings.json afresh from the disk. The first world's own value comes from its memory
    // and would not show that the second world's 9 had reached the file.
    EXPECT_EQ(engine::Settings(first.data_dir() / "settings.json", first->log()).get_int("exp"), 1);
}

TEST(PlayerStore, ASaveKeepsALinkALinkAndAPrivateFilePrivate) {
    Store s;
    const fs::path elsewhere = s.h.data_dir() / "elsewhere";
    fs::create_directory(elsewhere);
    // The first win makes the count 1 in a plain file. That file is then moved and linked to, so
    // the 2 checked below must have been read and written through the link.
    s.create().SaveTheItemCount(0);
    fs::rename(s.file(), elsewhere / "Player.dat");
    ASSERT_EQ(::chmod((elsewhere / "Player.dat").c_str(), 0600), 0);
    fs::create_symlink(elsewhere / "Player.dat", s.file());
    s.player->SaveTheItemCount(0);
    // A save that renamed a new file onto this path would replace the link and leave the real file
    // at 1.
    EXPECT_TRUE(fs::is_symlink(s.file()));
    EXPECT_EQ(s.counts()[0], 2);
    struct stat st {};
    ASSERT_EQ(::stat((elsewhere / "Player.dat").c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PlayerStore, AToyOutsideTheRecordReadsZeroAndChangesNothing) {
    Store s;
    Player& p = s.create();
    // Toy 9 is the last valid entry of ten, so the 10 tried below is the first one past the end.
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
    // A Ref turns empty when its object is destroyed, so it can still be asked after the step. The
    // plain reference to the first store must not be used from then on.
    engine::Ref<engine::Object> first_object = &first.object();
    Player& second = *s.h->create_object("PlayerObjectCountDataSet").add_component<Player>();
    EXPECT_EQ(Player::_old.get(), &second);
    s.h.step();
    EXPECT_FALSE(first_object) << "the older store's object is gone";
    EXPECT_EQ(s.h->find("PlayerObjectCountDataSet"), &second.object());
    // The second store did not see this win; it takes the count from the file.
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
    // Entry 11 exists because the scene gives twelve entries; in the usual record of ten this win
    // would be ignored.
    p->SaveTheItemCount(11);
    EXPECT_EQ(fs::file_size(h.data_dir() / "Player.dat"), 141u + 4 * 12);
    EXPECT_EQ(p->ReturnTheItemCount(11), 1);

    // A store whose own record is shorter takes the file's twelve entries.
    Player* plain = h->create_object("PlayerObjectCountDataSet").add_component<Player>();
    EXPECT_EQ(plain->myCountStat.counts().size(), 12u);
    EXPECT_EQ(plain->ReturnTheItemCount(11), 1);
}

}  // namespace

namespace {

// The log of a short run on `dir`: the store created, two wins and two settings saved. With
// `unprivileged`, run by a user without rights to `dir` (a root user may write anywhere).
std::vector<std::string> log_of_a_run(const fs::path& dir, bool unprivileged) {
    // Returns the log as one text so that it can also travel through a pipe. The world lives
    // inside the call, so the folder is let go before the caller cleans up.
    const auto run = [&] {
        engine::WorldOptions options;
        options.data_dir = dir;
        options.echo_log = false;
        engine::World w(options);
        Player& p = *w.create_object("PlayerObjectCountDataSet").add_component<Player>();
        p.SaveTheItemCount(1);
        p.SaveTheItemCount(1);
        w.settings().set_int("exp", 1);
        w.settings().set_int("exp", 2);
        std::string all;
        for (const std::string& line : w.log().lines()) all += line + "\n";
        return all;
    };
    std::string text;
    // An ordinary user is already bound by the folder's permissions, so the run needs a child
    // process just when the tests run as root.
    if (!unprivileged || ::geteuid() != 0) {
        text = run();
    } else {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) return {"pipe failed"};
        // The rights are dropped in a child because they cannot be taken back, and the parent
        // still needs its own to clean up and run the other tests.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_ends[0]);
            // The group goes first: once the user is no longer root, the process may not change
            // its group. _exit ends the child without running the test program's exit handlers a
            // second time.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            const std::string out = run();
            const ssize_t written = ::write(pipe_ends[1], out.data(), out.size());
            ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 3);
        }
        ::close(pipe_ends[1]);
        char buffer[4096];
        // Reading ends when every write end is closed, which is why the parent closes its own
        // before this loop. The child is waited for afterwards, since a log larger than the pipe
        // would block it while nobody reads.
        for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(pipe_ends[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PlayerStore, AnUnusableDataFolderIsToldOnceInItsOwnWords) {
    // The read-only case needs an unprivileged run because root ignores mode 0555. The other two
    // fail for any user: a folder stands where the lock file goes, or a file where the data folder
    // goes.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool unprivileged;
        const char* words;
    } cases[] = {
        {"read-only", [](const fs::path& d) { fs::permissions(d, fs::perms(0555)); }, true,
         "(the folder is read-only)"},
        {"lock file cannot be opened", [](const fs::path& d) { fs::create_directory(d / ".lock"); },
         false, "cannot open its lock file .lock: Is a directory"},
        {"cannot be made", [](const fs::path& d) { std::ofstream(d / "inner") << "a file"; }, false,
         "cannot create the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = Harness::scratch_content_dir();
        fs::path dir = root / "data";
        fs::create_directories(dir);
        c.make(dir);
        // Points the run at the file made above, so the data folder's own name is taken by
        // something that is not a folder.
        if (std::string(c.what) == "cannot be made") dir /= "inner";
        const std::vector<std::string> lines = log_of_a_run(dir, c.unprivileged);
        int told = 0;
        for (const std::string& line : lines) {
            told += line.find(c.words) != std::string::npos;
            // None of these failures may be blamed on another running copy, although a lock file
            // that cannot be opened also leaves the folder unlocked.
            EXPECT_EQ(line.find("another"), std::string::npos) << line;
        }
        EXPECT_EQ(told, 1) << "said once, in the system's words";
        // Gives the write right back first, since an ordinary user cannot delete entries inside a
        // folder of mode 0555.
        fs::permissions(root / "data", fs::perms(0755));
        fs::remove_all(root);
    }
    // A disk with no room for a new file says so in plain words.
    EXPECT_NE(engine::DataFolder::cannot_make_a_file(ENOSPC).find("no room left for new files"),
              std::string::npos);
}

TEST(PlayerStore, WithoutAHomeFolderTheDataFolderSaysWhereItWentAndWhy) {
    const fs::path root = Harness::scratch_content_dir();
    // With both variables unset the folder is looked for under the current one, so this file
    // blocks it there and nothing is left in the real working folder.
    std::ofstream(root / "minimart-test") << "a file where the folder would go";
    const fs::path was = fs::current_path();
    fs::current_path(root);
    // Copied into a string before unsetenv, which may invalidate the pointer. The check is needed
    // because a string cannot be built from null.
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    {
        // data_dir stays unset here, so the world has to work out the place from the folder name
        // and the environment.
        engine::WorldOptions options;
        options.data_folder_name = "minimart-test";
        options.echo_log = false;
        engine::World w(options);
        EXPECT_FALSE(w.data_folder().writable());
        EXPECT_TRUE(w.log().contains("neither XDG_DATA_HOME nor HOME is set"));
        EXPECT_TRUE(w.log().contains("cannot create the data folder"));
    }
    if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
    // Leaves the scratch folder before it is removed, so that later tests do not run in a deleted
    // working folder.
    fs::current_path(was);
    fs::remove_all(root);
}

}  // namespace
