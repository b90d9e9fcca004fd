/*
 * Checks which links the platform service agrees to open, how its device calls reach the backend
 * and the world, and where a world puts its data folder. The link test swaps the opener for a
 * recorder and compares counts before and after each case. The folder test works through the
 * process environment, so it saves the variables first, builds one world per case, and restores
 * them at the end.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/harness.h"

namespace {

using engine::Platform;
using testing_support::Harness;

TEST(Platform, OpensOnlyHttpAndHttpsLinksAsOneArgument) {
    Harness h;
    auto& platform = h->service<Platform>();
    std::vector<std::string> opened;
    // The recorder takes the place of the real opener, so no browser starts and the exact string
    // passed on can be compared.
    platform.set_url_opener_for_tests([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case and has to start the string, so "-https" fails.
    // A host must follow the slashes, and a space or a line break anywhere refuses the link.
    const Case cases[] = {
        {"https://example.org/help?a=1&b=2", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript://example.org/%0aalert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/file", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Both lists keep growing over the cases, so each case is judged by its own difference: an
        // accepted link adds one opening and no log line, a refused one the reverse.
        std::size_t before = opened.size();
        std::size_t lines = h->log().lines().size();
        EXPECT_EQ(platform.open_url(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), c.url);
            EXPECT_EQ(h->log().lines().size(), lines);
        } else {
            EXPECT_EQ(opened.size(), before);
            ASSERT_EQ(h->log().lines().size(), lines + 1);
            EXPECT_NE(h->log().lines().back().find("platform: refused"), std::string::npos);
        }
    }
}

TEST(Platform, DeviceServicesGoThroughTheBackendAndTheWorld) {
    Harness h;
    auto& platform = h->service<Platform>();

    platform.vibrate();
    EXPECT_EQ(h.backend().vibrations(), 1);
    EXPECT_TRUE(h.logged("platform: vibrate"));

    h.backend().set_screen_size({800, 600});
    EXPECT_EQ(platform.screen_size(), (engine::Vec2{800, 600}));

    EXPECT_EQ(platform.data_folder(), h.data_dir());

    platform.keep_screen_awake(true);
    EXPECT_TRUE(platform.screen_kept_awake());

    platform.set_network_reachable_for_tests(false);
    EXPECT_FALSE(platform.network_reachable());
    platform.set_network_reachable_for_tests(true);
    EXPECT_TRUE(platform.network_reachable());
    // An empty optional drops the forced answer. The real one depends on the machine, so only
    // agreement between two calls is checked.
    platform.set_network_reachable_for_tests(std::nullopt);
    bool first = platform.network_reachable();
    EXPECT_EQ(platform.network_reachable(), first);  // the machine's answer, cached

    EXPECT_FALSE(h->quit_requested());
    platform.quit();
    EXPECT_TRUE(h->quit_requested());
}

}  // namespace

namespace {

// A program names its folder; the engine puts it in the user's data directory.
TEST(DataFolder, TheProgramNamesItsFolderInTheUsersDataDirectory) {
    namespace fs = std::filesystem;
    fs::path home = Harness::scratch_content_dir();
    const char* saved_xdg = std::getenv("XDG_DATA_HOME");
    const char* saved_home = std::getenv("HOME");
    // Copied into strings before any setenv, because a pointer from getenv may stop being valid
    // once the environment changes.
    std::string xdg_before = saved_xdg ? saved_xdg : "", home_before = saved_home ? saved_home : "";
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* folder_name;
        fs::path expected;
        bool logged;
    };
    // An unset or blank XDG_DATA_HOME falls back to .local/share under HOME. A program that gives
    // no folder name gets "engine-data" and a log line.
    const Case cases[] = {
        {"xdg", "shop", home / "xdg" / "shop", false},
        {nullptr, "shop", home / ".local" / "share" / "shop", false},
        {"", "shop", home / ".local" / "share" / "shop", false},
        {"xdg", "", home / "xdg" / "engine-data", true},
    };
    setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        if (c.xdg)
            setenv("XDG_DATA_HOME", *c.xdg ? (home / c.xdg).c_str() : "", 1);
        else
            unsetenv("XDG_DATA_HOME");
        engine::WorldOptions options;
        options.data_folder_name = c.folder_name;
        options.echo_log = false;
        engine::World world(options);
        EXPECT_EQ(world.data_dir(), c.expected);
        // Constructing the world is enough to create the folder, parents included.
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(world.log().contains("no data folder given"), c.logged);
    }
    if (saved_xdg)
        setenv("XDG_DATA_HOME", xdg_before.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    setenv("HOME", home_before.c_str(), 1);
    fs::remove_all(home);
}

}  // namespace
