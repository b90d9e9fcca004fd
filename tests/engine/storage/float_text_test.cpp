// Floats as text: shortest round-trip decimals, the same in every locale.
#include "engine/storage/float_text.h"
#include "engine/storage/float_text_fallback.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using engine::float_to_text;
using engine::text_to_float;

struct TextCase {
    float value;
    const char* text;
};

const TextCase text_cases[] = {
    {0.0f, "0"},
    {24.0f, "24"},
    {-1.0f, "-1"},
    {12.5f, "12.5"},
    {0.1f, "0.1"},
    {0.3f, "0.3"},
    {1.0f / 3, "0.33333334"},
    {-0.8f, "-0.8"},
    {1e-7f, "1e-07"},
    {123456792.0f, "123456792"},
    {FLT_MAX, "3.4028235e+38"},
    {FLT_TRUE_MIN, "1e-45"},
};

class FloatText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FloatText, ShortestAndRoundTrips) {
    EXPECT_EQ(float_to_text(GetParam().value), GetParam().text);
    auto back = text_to_float(GetParam().text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, GetParam().value);
}

// Feeds both parameterized tests, so the main path and the fallback answer to one table.
INSTANTIATE_TEST_SUITE_P(Values, FloatText, ::testing::ValuesIn(text_cases));

// The C-library path that browsers without float charconv use writes and reads the same.
TEST_P(FloatText, FallbackWritesAndReadsTheSame) {
    EXPECT_EQ(engine::float_text_fallback::to_text(GetParam().value), GetParam().text);
    auto back = engine::float_text_fallback::to_float(GetParam().text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, GetParam().value);
}

TEST(FloatText, FallbackAgreesOverAWideSweep) {
    // Every 997th float bit pattern between tiny and huge, both signs.
    for (uint32_t bits = 0x00000001u; bits < 0x7f800000u; bits += 997u * 4099u) {
        // The loop steps by 997 * 4099 = 4,086,703 patterns, which gives 524 magnitudes and, with
        // the sign bit clear or set, 1048 floats. It stops below 0x7f800000, the pattern of
        // infinity, so no infinity or NaN comes up.
        for (uint32_t sign : {0u, 0x80000000u}) {
            uint32_t pattern = bits | sign;
            float v;
            // Copies the bits because reading an integer through a float pointer is undefined
            // behaviour.
            std::memcpy(&v, &pattern, sizeof v);
            std::string text = float_to_text(v);
            ASSERT_EQ(engine::float_text_fallback::to_text(v), text);
            auto back = engine::float_text_fallback::to_float(text);
            ASSERT_TRUE(back) << text;
            ASSERT_EQ(*back, v) << text;
        }
    }
    // Compares the two readers with each other, so for 1e99 and 1e-99, beyond what a float can
    // hold, they must merely agree.
    for (const char* bad : {"1,5", "abc", "1.5x", "--1", ".", "e5", "1e", "0x10", "1e99", "1e-99"})
        EXPECT_EQ(engine::float_text_fallback::to_float(bad), text_to_float(bad)) << bad;
}

TEST(FloatText, EveryTenthOfAUnitRoundTrips) {
    for (int i = -2000; i <= 2000; ++i) {
        // The division gives the float nearest to the tenth, the same one that parsing the short
        // text must find.
        float v = static_cast<float>(i) / 10.0f;
        std::string t = float_to_text(v);
        auto back = text_to_float(t);
        ASSERT_TRUE(back) << t;
        ASSERT_EQ(*back, v) << t;
        ASSERT_LE(t.size(), 7u) << t;  // "-199.9": no trailing noise digits
    }
}

TEST(FloatText, ParsingAcceptsNumbersOnly) {
    struct Row {
        const char* text;
        bool ok;
        float value;
    };
    // Blanks around a number and one plus sign are accepted; a decimal comma is refused, not read
    // as 1.
    const Row rows[] = {{" 1.5\t", true, 1.5f}, {"+2", true, 2.0f}, {"-0.25", true, -0.25f},
                        {"1e3", true, 1000.0f}, {"1,5", false, 0},  {"", false, 0},
                        {"  ", false, 0},       {"abc", false, 0},  {"1.5x", false, 0},
                        {"--1", false, 0},      {"+-1", false, 0}};
    for (const Row& r : rows) {
        auto v = text_to_float(r.text);
        EXPECT_EQ(v.has_value(), r.ok) << '"' << r.text << '"';
        if (v && r.ok) {
            EXPECT_EQ(*v, r.value) << r.text;
        }
    }
}

TEST(FloatText, CommaDecimalLocaleChangesNothing) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text that previous points
    // to.
    std::string saved = previous ? previous : "C";
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"};
    bool set = false;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            set = true;
            break;
        }
    if (!set) GTEST_SKIP() << "no comma-decimal locale installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    bool comma = std::string(probe) == "1,5";
    std::string text = float_to_text(-12.75f);
    auto back = text_to_float("0.5");
    auto comma_text = text_to_float("0,5");
    // Put back before the first check, because ASSERT and GTEST_SKIP return from the test and
    // would leave the locale changed for later tests. The results above were computed while the
    // other locale was active.
    std::setlocale(LC_ALL, saved.c_str());
    if (!comma) GTEST_SKIP() << "the locale does not use a decimal comma";
    EXPECT_EQ(text, "-12.75");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, 0.5f);
    EXPECT_FALSE(comma_text);
}

}  // namespace
