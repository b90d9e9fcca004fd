// The reading font: a file that is not a font file is refused at once with a line naming it,
// never waited on, and the game goes on without texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/text_renderer.h"
#include "tests/sdl/software_target.h"
#include "tests/support/case_name.h"
#include "tests/support/pipe_watch.h"

namespace {

using engine::TextRenderer;

struct FontCase {
    const char* name;
    void (*make)(const std::filesystem::path& at);  // puts something at the font's path
    const char* logged;                             // empty: the font opens and draws
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.name;
}

class FontFile : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontFile, OpensOrIsRefusedAtOnce) {
    const FontCase& c = GetParam();
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const std::filesystem::path font = target.content_root() / "font.ttf";
    c.make(font);

    // Made before the renderer, because opening a pipe to read can block until a writer comes, and
    // then only the watch's thread could free it.
    testing_support::PipeWatch watch(font);
    std::vector<std::string> lines;
    auto texts = std::make_unique<TextRenderer>(target.renderer(), font,
                                                [&](const std::string& l) { lines.push_back(l); });
    // True would mean the ten seconds ran out and the watch opened the path itself.
    EXPECT_FALSE(watch.end()) << "opening the font waited on " << c.name;
    // Asked for after a refusal too: the renderer must still answer, with a null texture.
    const TextRenderer::Rendered drawn =
        texts->render("Minimart", 24, 0, engine::DrawItem::Align::center);
    if (std::string(c.logged).empty()) {
        // front() is evaluated only when the check fails, so there is a line to show.
        EXPECT_TRUE(lines.empty()) << lines.front();
        EXPECT_NE(drawn.texture, nullptr);
        return;
    }
    // Stops here on an empty log, since lines[0] is read next; a second line, from opening or from
    // rendering, fails as well.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(font.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    EXPECT_EQ(drawn.texture, nullptr);
}

// CaseName turns "a pipe" into "a_pipe". GoogleTest takes only letters, digits and underscores, so
// a new case's name keeps to those and spaces, and differs from the others.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontFile,
    ::testing::Values(
        FontCase{"the bundled font",
                 [](const std::filesystem::path& at) {
                     std::filesystem::copy_file(
                         std::filesystem::path(MINIMART_CONTENT_DIR) / "fonts/Andika-Regular.ttf",
                         at);
                 },
                 ""},
        FontCase{"a pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); },
                 "is not a regular file"},
        FontCase{"a folder",
                 [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                 "is a folder"},
        FontCase{"no file", [](const std::filesystem::path&) {}, "No such file"},
        FontCase{"not a font",
                 [](const std::filesystem::path& at) { std::ofstream(at) << "not a font"; },
                 "cannot open the font"}),
    testing_support::CaseName{});

}  // namespace
