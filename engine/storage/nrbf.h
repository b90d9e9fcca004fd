#pragma once
// A small part of the .NET binary object format (MS-NRBF): enough to write a single object
// whose one member is an int32 array, and to read such a member back out of any well-formed
// stream that holds it, whatever else the stream carries.
//
// The reader treats its input as hostile: every length is checked against the bytes that
// remain before anything is allocated or skipped, nesting and record counts are capped, and
// every failure comes back as a message, never as a crash or an exception.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    serialized_stream_header = 0,
    class_with_id = 1,
    system_class_with_members = 2,
    class_with_members = 3,
    system_class_with_members_and_types = 4,
    class_with_members_and_types = 5,
    binary_object_string = 6,
    binary_array = 7,
    member_primitive_typed = 8,
    member_reference = 9,
    object_null = 10,
    message_end = 11,
    binary_library = 12,
    object_null_multiple_256 = 13,
    object_null_multiple = 14,
    array_single_primitive = 15,
    array_single_object = 16,
    array_single_string = 17,
    method_call = 21,
    method_return = 22,
};

enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    system_class = 3,
    class_type = 4,
    object_array = 5,
    string_array = 6,
    primitive_array = 7,
};

enum class PrimitiveType : std::uint8_t {
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    float32 = 11,
    time_span = 12,
    date_time = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

// One object of class `class_name` from library `library_name` with a single member
// `member_name` holding `values`, laid out as the platform serializer does it: header,
// library, class record, a reference to the array, the array record, end marker.
// With names of 70, 10 and 5 bytes the stream is 141 + 4N bytes long.
std::string write_single_int32_array_object(std::string_view library_name,
                                            std::string_view class_name,
                                            std::string_view member_name,
                                            const std::vector<std::int32_t>& values);

// The int32 array held by member `member_name` of the stream's root object, which must be
// an instance of `class_name`. The array may sit inline or be referenced; other members and
// other records are parsed and skipped. Bytes after the end marker are ignored, as the
// platform's reader ignores them. On failure returns nullopt and, if `error` is given,
// says why and where.
std::optional<std::vector<std::int32_t>> read_int32_array_member(std::string_view bytes,
                                                                 std::string_view class_name,
                                                                 std::string_view member_name,
                                                                 std::string* error);

}  // namespace engine::nrbf
