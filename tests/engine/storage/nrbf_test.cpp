/*
 * Builds binary object streams byte by byte and checks that the reader finds one int32 array,
 * named by class and member, or says why it cannot. Stream appends primitives and records in call
 * order, so a test spells out the bytes it wants, sound or broken, and read hands them to the
 * reader. Records are tied together by integer ids: the header names the root, the root's member
 * names the array, and a class names its library, which must have been announced before.
 */
#include "engine/storage/nrbf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::nrbf::read_int32_array_member;
using engine::nrbf::write_single_int32_array_object;

// Streams are put together record by record here, independently of the writer, so the
// reader is checked against the format rather than against its own twin.
struct Stream {
    std::string bytes;

    // Returning the stream lets calls be chained in byte order. The cast keeps the low eight bits,
    // so callers pass 0 to 255.
    Stream& u8(int v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    Stream& i32(std::int32_t v) {
        // Lowest byte first. The unsigned copy keeps the shifts free of sign bits: -5 is written
        // as fb ff ff ff.
        const auto u = static_cast<std::uint32_t>(v);
        return u8(u & 0xff).u8((u >> 8) & 0xff).u8((u >> 16) & 0xff).u8(u >> 24);
    }
    Stream& i64(std::int64_t v) {
        return i32(static_cast<std::int32_t>(v)).i32(static_cast<std::int32_t>(v >> 32));
    }
    // The length comes first, seven bits to a byte, low bits first, with the high bit set when
    // another byte follows: 200 becomes c8 01. Two bytes reach 16383, the longest string this
    // helper can write.
    Stream& str(std::string_view s) {
        if (s.size() < 0x80)
            u8(static_cast<int>(s.size()));
        else
            u8(static_cast<int>(s.size() & 0x7f) | 0x80).u8(static_cast<int>(s.size() >> 7));
        bytes.append(s);
        return *this;
    }
    // Record 0 carries the root id and version 1.0. The root is found by this id, not by its place
    // in the stream.
    Stream& header(std::int32_t root) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Stream& library(std::int32_t id) { return u8(12).i32(id).str("Toys, Version=1.0.0.0"); }
    // ClassWithMembersAndTypes with a single int32-array member referring to `array_id`.
    Stream& stat(std::int32_t id, std::string_view cls, std::string_view member,
                 std::int32_t array_id) {
        // The library id is fixed at 2, so library(2) has to come first. The value is a reference
        // to array_id, so a sound stream still needs a matching ints call.
        return u8(5).i32(id).str(cls).i32(1).str(member).u8(7).u8(8).i32(2).u8(9).i32(array_id);
    }
    Stream& ints(std::int32_t id, const std::vector<std::int32_t>& values) {
        u8(15).i32(id).i32(static_cast<std::int32_t>(values.size())).u8(8);
        for (const std::int32_t v : values) i32(v);
        return *this;
    }
    Stream& end() { return u8(11); }
};

std::string valid_stream() {
    return Stream{}
        .header(1)
        .library(2)
        .stat(1, "PlayerStat", "count", 3)
        .ints(3, {4, -5, 6})
        .end()
        .bytes;
}

std::optional<std::vector<std::int32_t>> read(std::string_view bytes,
                                              std::string* error = nullptr) {
    return read_int32_array_member(bytes, "PlayerStat", "count", error);
}

TEST(Nrbf, WriterOutputReadsBackForAnyLengthAndNames) {
    const std::string long_name(200, 'x');  // two-byte length prefix
    // Covers an empty array, both int32 limits and 4000 bytes of data. The call after the loop
    // moves the 200-character name from the library to the class.
    const std::vector<std::vector<std::int32_t>> cases = {
        {}, {0}, {1, -1, INT32_MIN, INT32_MAX}, std::vector<std::int32_t>(1000, 77)};
    for (const auto& values : cases) {
        const std::string bytes =
            write_single_int32_array_object(long_name, "PlayerStat", "count", values);
        std::string error;
        const auto back = read(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, values);
    }
    const std::string named = write_single_int32_array_object("L", long_name, "m", {9});
    EXPECT_EQ(read_int32_array_member(named, long_name, "m", nullptr),
              std::vector<std::int32_t>{9});
}

TEST(Nrbf, ReadsRicherGraphsWithInlineArrayAndSkippedMembers) {
    // Primitive members of several widths before `count`, a string, a nested object from a
    // library announced inline, a long run of nulls, and the array written inline.
    Stream s;
    s.header(1).library(2);
    s.u8(5).i32(1).str("PlayerStat").i32(9);
    for (const char* name :
         {"level", "flag", "ratio", "letter", "price", "title", "owner", "slots", "count"})
        s.str(name);
    // The kinds come as one block, then the extra type data in the same member order, for the
    // kinds that have some: title and slots add no bytes there.
    s.u8(0).u8(0).u8(0).u8(0).u8(0).u8(1).u8(4).u8(5).u8(7);  // member kinds
    s.u8(8).u8(1).u8(6).u8(3).u8(
        5);                 // level int32, flag bool, ratio double, letter char, price decimal
    s.str("Owner").i32(7);  // owner: a class from a library announced later
    s.u8(8);                // count: int32 array
    s.i32(2);               // library of PlayerStat
    // These values have no markers of their own, so the reader must know each width to stay in
    // step: 4, 1 and 8 bytes, a two-byte UTF-8 character, then a decimal stored as text with a
    // length prefix.
    s.i32(-12345).u8(1).i64(0x400921fb54442d18).u8(0xc3).u8(0xa9).str("12.50");
    s.u8(6).i32(4).str("Best shopper");
    s.u8(12)
        .i32(7)
        .str("Owners")
        .u8(5)
        .i32(5)
        .str("Owner")
        .i32(1)
        .str("age")
        .u8(0)
        .u8(8)
        .i32(7)
        .i32(6);
    // A million entries take five bytes as one null run, so the length of an object array cannot
    // be checked against the bytes that remain.
    s.u8(16).i32(8).i32(1000000).u8(14).i32(1000000);
    s.ints(3, {10, 20, 30});  // count, inline
    s.end();

    std::string error;
    const auto got = read(s.bytes, &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, (std::vector<std::int32_t>{10, 20, 30}));
}

TEST(Nrbf, ReadsRootByIdThroughClassWithIdAndUntypedMembers) {
    // The root is the second object; it borrows the first one's metadata.
    Stream with_id;
    with_id.header(5).library(2).stat(1, "PlayerStat", "count", 3).ints(3, {9});
    // Object 5 takes its class and member names from object 1 and brings its own value. A reader
    // that stopped at the first PlayerStat would answer {9}.
    with_id.u8(1).i32(5).i32(1).u8(9).i32(6).ints(6, {42, 43}).end();
    std::string error;
    auto got = read(with_id.bytes, &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, (std::vector<std::int32_t>{42, 43}));

    // Without member types every value is a record, primitives included.
    Stream untyped;
    untyped.header(1)
        .library(2)
        .u8(3)
        .i32(1)
        .str("PlayerStat")
        .i32(2)
        .str("level")
        .str("count")
        .i32(2);
    // The level carries its own type here: record 8, int32, value 3. Nothing declares count as an
    // int32 array, so the reader has to go by the array it refers to.
    untyped.u8(8).u8(8).i32(3).u8(9).i32(4).ints(4, {1, 2}).end();
    got = read(untyped.bytes, &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, (std::vector<std::int32_t>{1, 2}));

    // Bytes after the end marker are not part of the graph.
    got = read(valid_stream() + "leftover from a longer file", &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, (std::vector<std::int32_t>{4, -5, 6}));
}

// `depth` objects, each holding the next in an Object member, under a PlayerStat root.
std::string nested(int depth) {
    Stream s;
    s.header(1).library(2).u8(5).i32(1).str("PlayerStat").i32(2).str("count").str("next");
    // The array gets id 2, the same as the library: object ids and library ids do not clash.
    s.u8(7).u8(2).u8(8).i32(2).u8(9).i32(2);
    for (int i = 0; i < depth; ++i)
        s.u8(5).i32(100 + i).str("Node").i32(1).str("next").u8(2).i32(2);
    // The null ends the innermost object and with it the whole chain, since a class has no closing
    // record. The array then follows at the top level.
    s.u8(10).ints(2, {1}).end();
    return s.bytes;
}

// Twenty levels must pass and 100000 must fail with a message, so the limit lies between them.
// Without one, a reader that calls itself for each level would use up the stack.
TEST(Nrbf, NestingIsCappedWithoutCrashing) {
    std::string error;
    EXPECT_TRUE(read(nested(20), &error)) << error;
    EXPECT_FALSE(read(nested(100000), &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST(Nrbf, RejectsEveryTruncation) {
    for (const std::string& whole : {valid_stream(), nested(3)}) {
        ASSERT_TRUE(read(whole));
        // Cuts at each length from 0 to one byte short. The last cut drops just the end marker,
        // and the stream is refused although its array is complete. nested(3) adds cuts inside
        // objects that are still open.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            std::string error;
            EXPECT_FALSE(read(std::string_view(whole).substr(0, n), &error)) << "length " << n;
            EXPECT_FALSE(error.empty()) << "length " << n;
        }
    }
}

TEST(Nrbf, RejectsMalformedAndForeignStreams) {
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* error;
    };
    // Turns an edit of a blank stream into a function that returns its bytes. The edit is captured
    // by copy because the result outlives this call.
    const auto with = [](auto edit) {
        return [edit] {
            Stream s;
            edit(s);
            return s.bytes;
        };
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "truncated"},
        {"garbage", [] { return std::string("PK\x03\x04 not a save file at all"); }, "header"},
        {"other class", with([](Stream& s) {
             s.header(1).library(2).stat(1, "Inventory", "count", 3).ints(3, {1}).end();
         }),
         "'Inventory'"},
        {"other member", with([](Stream& s) {
             s.header(1).library(2).stat(1, "PlayerStat", "counts", 3).ints(3, {1}).end();
         }),
         "no member 'count'"},
        {"int64 array", with([](Stream& s) {
             s.header(1)
                 .library(2)
                 .u8(5)
                 .i32(1)
                 .str("PlayerStat")
                 .i32(1)
                 .str("count")
                 .u8(7)
                 .u8(9)
                 .i32(2);
             s.u8(9).i32(3).u8(15).i32(3).i32(1).u8(9).i64(1).end();
         }),
         "not declared as an int32 array"},
        {"declared int32, holds int16", with([](Stream& s) {
             // The array record is sound in itself, two elements of two bytes each, so the refusal
             // must come from its element type and not from a wrong length.
             s.header(1)
                 .library(2)
                 .stat(1, "PlayerStat", "count", 3)
                 .u8(15)
                 .i32(3)
                 .i32(2)
                 .u8(7)
                 .i32(0)
                 .end();
         }),
         "does not hold an int32 array"},
        {"count is a string", with([](Stream& s) {
             s.header(1)
                 .library(2)
                 .u8(5)
                 .i32(1)
                 .str("PlayerStat")
                 .i32(1)
                 .str("count")
                 .u8(2)
                 .i32(2)
                 .u8(6)
                 .i32(3)
                 .str("10")
                 .end();
         }),
         "does not hold an int32 array"},
        {"count is null", with([](Stream& s) {
             s.header(1)
                 .library(2)
                 .u8(5)
                 .i32(1)
                 .str("PlayerStat")
                 .i32(1)
                 .str("count")
                 .u8(7)
                 .u8(8)
                 .i32(2)
                 .u8(10)
                 .end();
         }),
         "is null"},
        {"array of strings", with([](Stream& s) {
             s.header(1)
                 .library(2)
                 .stat(1, "PlayerStat", "count", 3)
                 .u8(15)
                 .i32(3)
                 .i32(1)
                 .u8(18)
                 .str("1")
                 .end();
         }),
         "bad primitive type 18"},
        {"negative length", with([](Stream& s) {
             s.header(1)
                 .library(2)
                 .stat(1, "PlayerStat", "count", 3)
                 .u8(15)
                 .i32(3)
                 .i32(-1)
                 .u8(8)
                 .end();
         }),
         "negative array length"},
        {"huge length", with([](Stream& s) {
             // INT32_MAX elements of 4 bytes make 8,589,934,588 bytes, and five follow. The size
             // has to be compared with what is left before memory is set aside.
             s.header(1)
                 .library(2)
                 .stat(1, "PlayerStat", "count", 3)
                 .u8(15)
                 .i32(3)
                 .i32(INT32_MAX)
                 .u8(8)
                 .i32(1)
                 .end();
         }),
         "past the end"},
        {"huge multi-dimensional array", with([](Stream& s) {
             // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits; a product taken that narrowly
             // would look like an empty array.
             s.header(1)
                 .library(2)
                 .u8(7)
                 .i32(9)
                 .u8(2)
                 .i32(2)
                 .i32(65536)
                 .i32(65536)
                 .u8(0)
                 .u8(8)
                 .end();
         }),
         "too large"},
        {"negative member count", with([](Stream& s) {
             s.header(1).library(2).u8(5).i32(1).str("PlayerStat").i32(-2).end();
         }),
         "negative member count"},
        {"overlong string length", with([](Stream& s) {
             // Five bytes of seven bits carry 35 bits, more than an int32 length can hold.
             s.header(1).u8(12).i32(2).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x7f);
         }),
         "bad length prefix"},
        {"missing array",
         with([](Stream& s) { s.header(1).library(2).stat(1, "PlayerStat", "count", 3).end(); }),
         "missing object 3"},
        {"missing root", with([](Stream& s) {
             s.header(7).library(2).stat(1, "PlayerStat", "count", 3).ints(3, {1}).end();
         }),
         "root object 7 is missing"},
        {"root is the array", with([](Stream& s) {
             s.header(3).library(2).stat(1, "PlayerStat", "count", 3).ints(3, {1}).end();
         }),
         "not a class instance"},
        {"id used twice", with([](Stream& s) {
             s.header(1).library(2).stat(1, "PlayerStat", "count", 1).ints(1, {1}).end();
         }),
         "used twice"},
        {"unknown library", with([](Stream& s) {
             // Library 2 was announced, 9 was not. The stream can stop here because the id is
             // refused before a value is needed.
             s.header(1)
                 .library(2)
                 .u8(5)
                 .i32(1)
                 .str("PlayerStat")
                 .i32(1)
                 .str("count")
                 .u8(7)
                 .u8(8)
                 .i32(9);
         }),
         "unknown library id 9"},
        {"newer version", with([](Stream& s) { s.u8(0).i32(1).i32(-1).i32(2).i32(0); }),
         "version 2.0"},
        {"second header", with([](Stream& s) { s.header(1).header(1); }), "second header"},
        {"null run outside an array", with([](Stream& s) {
             // A run of two nulls stands where a single member value belongs.
             s.header(1)
                 .library(2)
                 .u8(5)
                 .i32(1)
                 .str("PlayerStat")
                 .i32(1)
                 .str("x")
                 .u8(2)
                 .i32(2)
                 .u8(13)
                 .u8(2);
         }),
         "outside an array"},
        {"null run past the array end",
         with([](Stream& s) { s.header(1).u8(16).i32(4).i32(2).u8(10).u8(13).u8(2); }),
         "longer than the array"},
        {"unknown record", with([](Stream& s) { s.header(1).u8(42); }), "unknown record type 42"},
        {"remoting call", with([](Stream& s) { s.header(1).u8(21); }), "remoting"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(read(c.bytes(), &error)) << c.what;
        // The reason is compared too, since a stream refused for some other fault would not show
        // that the intended check works.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
