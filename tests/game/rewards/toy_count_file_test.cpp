/*
 * Checks the byte layout of "Player.dat" in both directions against a copy written out by hand.
 * One list of ten counts feeds both the hand-made bytes and the encoder, so a mistake shared by
 * encode and decode cannot hide behind a round trip. Further tests vary the number of entries and
 * then spoil the good bytes one way at a time to see decode refuse them. The offsets used there
 * come from the hand-made table, so a change of layout has to be followed in both places.
 */
#include "game/rewards/toy_count_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// 255, 256 and 65536 sit at byte boundaries, 0x01020304 has four different bytes so that a wrong
// byte order shows, and -1 and INT32_MIN test the sign.
const std::vector<std::int32_t> ten = {0, 1, 2, 255, 256, 65536, 0x01020304, -1, INT32_MIN, 7};

// "Player.dat" for `ten`, written out row by row from the file layout.
std::string expected_ten() {
    std::string f;
    // The list holds ints because a value such as 0xff does not fit a signed char inside braces;
    // each one is cast to a byte as it is appended.
    const auto bytes = [&f](std::initializer_list<int> list) {
        for (const int b : list) f.push_back(static_cast<char>(b));
    };
    bytes({0x00});                    //   0 header record
    bytes({0x01, 0x00, 0x00, 0x00});  //   1 root id 1
    bytes({0xff, 0xff, 0xff, 0xff});  //   5 header id -1
    bytes({0x01, 0x00, 0x00, 0x00});  //   9 major version 1
    bytes({0x00, 0x00, 0x00, 0x00});  //  13 minor version 0
    bytes({0x0c});                    //  17 library record
    bytes({0x02, 0x00, 0x00, 0x00});  //  18 library id 2
    // The length of the name that follows, in bytes. It starts at 23, so the next record begins at
    // 23 + 70 = 93.
    bytes({70});                      //  22 library name
    f += "ShopGameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    bytes({0x05});                    //  93 class with members and types
    bytes({0x01, 0x00, 0x00, 0x00});  //  94 object id 1
    bytes({10});                      //  98 class name
    f += "PlayerStat";
    bytes({0x01, 0x00, 0x00, 0x00});  // 109 one member
    bytes({5});                       // 113 member name
    f += "count";
    bytes({0x07});                    // 119 primitive array
    bytes({0x08});                    // 120 of int32
    bytes({0x02, 0x00, 0x00, 0x00});  // 121 library id 2
    bytes({0x09});                    // 125 member reference
    // The class holds only a reference to the array. This id must equal the one in the array
    // record below, or the counts would belong to nothing.
    bytes({0x03, 0x00, 0x00, 0x00});  // 126 to object 3
    bytes({0x0f});                    // 130 array single primitive
    bytes({0x03, 0x00, 0x00, 0x00});  // 131 object id 3
    bytes({0x0a, 0x00, 0x00, 0x00});  // 135 length 10
    bytes({0x08});                    // 139 int32
    // The lowest byte comes first: 256 is 00 01 00 00 and 0x01020304 is 04 03 02 01. Ten counts
    // fill bytes 140 to 179.
    bytes({0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xff, 0x00,
           0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x03, 0x02, 0x01,
           0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x80, 0x07, 0x00, 0x00, 0x00});  // 140 the ten
                                                                                      // counts
    bytes({0x0b});  // 180 message end
    return f;
}

TEST(ToyCountFile, TenEntriesMatchTheLayoutByteForByte) {
    const std::string expected = expected_ten();
    // Checks the hand-made table itself first, so a slip in typing it is not mistaken for a fault
    // of the encoder.
    ASSERT_EQ(expected.size(), 181u);
    EXPECT_EQ(toy_count_file::encode(ten), expected);

    std::string error;
    const auto counts = toy_count_file::decode(expected, &error);
    ASSERT_TRUE(counts) << error;
    EXPECT_EQ(*counts, ten);
}

TEST(ToyCountFile, SizeIs141PlusFourPerEntryAndRoundTrips) {
    const struct {
        std::size_t entries;
        // The total for that many entries, for example 141 + 4 * 24 = 237. The row with no entries
        // shows that an empty record is still a complete file.
        std::size_t bytes;
    } sizes[] = {{0, 141}, {1, 145}, {10, 181}, {24, 237}, {1000, 4141}};
    for (const auto& s : sizes) {
        std::vector<std::int32_t> counts(s.entries);
        // Gives every entry its own value, with both signs: entry 0 is -3000 and entry 1 is 4919.
        // Entries that were swapped or dropped would show.
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] = static_cast<std::int32_t>(i * 7919) - 3000;
        const std::string file = toy_count_file::encode(counts);
        EXPECT_EQ(file.size(), s.bytes) << s.entries << " entries";
        std::string error;
        const auto back = toy_count_file::decode(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, counts);
    }
}

TEST(ToyCountFile, DamagedFilesFailToLoad) {
    const std::string good = expected_ten();
    std::string renamed = good;
    // Byte 98 holds the length of the class name, so byte 99 is its first letter.
    renamed[99] = 'Q';  // "QlayerStat"
    std::string element_type = good;
    // Changes the type in the array record only; byte 120 still says int32, so the two no longer
    // agree.
    element_type[139] = 0x0b;  // float array
    // The first case lacks just the end marker. The last has the right size but nothing else, so
    // length alone must not be enough.
    for (const std::string& bad :
         {good.substr(0, 180), renamed, element_type, std::string(181, '\0')}) {
        std::string error;
        EXPECT_FALSE(toy_count_file::decode(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
