/*
 * Writes a binary object stream holding one object with one int32 array, and reads such an array
 * back out of a stream that may hold a larger graph. The reader makes a single forward pass:
 * record() dispatches on the type byte, and the class and array readers call it again for nested
 * values. They share one position and one failure flag that, once set, stops further reading. Only
 * the root's member values and the raw bytes of primitive arrays are kept for later. References
 * may point forward, so extract() resolves them after the end marker has been read.
 */
#include "engine/storage/nrbf.h"

#include <limits>
#include <map>
#include <set>

namespace engine::nrbf {

namespace {

// ---------------------------------------------------------------------------------------
// Writing

class ByteWriter {
  public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    void i32(std::int32_t v) {
        // Shifting the unsigned value gives the low byte first whatever the machine's byte order:
        // 300 is written as 2C 01 00 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(u >> shift));
    }
    // LengthPrefixedString: the byte count in 7-bit groups, low group first.
    void string(std::string_view s) {
        // The high bit marks that another group follows. A length of 300 is written as AC 02: the
        // low seven bits are 2C, with the mark AC, and 300 >> 7 is 2.
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        out_.append(s);
    }
    std::string take() { return std::move(out_); }
    void reserve(std::size_t n) { out_.reserve(n); }

  private:
    std::string out_;
};

// ---------------------------------------------------------------------------------------
// Reading

// Hostile input may nest objects in objects without end; the platform's own graphs for a
// save record are two levels deep.
constexpr int max_depth = 64;
// Every record takes at least one byte, so this only bites on inputs far bigger than a
// save file; it keeps the work per call bounded even if the caller forgets to cap input.
constexpr std::size_t max_records = 1u << 20;
// Class, member and library names; values of string objects are only skipped.
constexpr std::size_t max_name_bytes = 1u << 16;
// Bounds the loops over dimensions and lower bounds in binary_array().
constexpr std::int32_t max_rank = 32;

// Fixed byte size of a primitive, 0 for the variable-length ones (char, decimal), -1 for
// codes that cannot stand for a value (null and string are only ever records).
int primitive_size(std::uint8_t code) {
    // A code outside the enumeration matches no case and also ends at -1, so a raw byte from the
    // stream may be passed in unchecked.
    switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::boolean:
        case PrimitiveType::byte:
        case PrimitiveType::sbyte:
            return 1;
        case PrimitiveType::int16:
        case PrimitiveType::uint16:
            return 2;
        case PrimitiveType::int32:
        case PrimitiveType::uint32:
        case PrimitiveType::float32:
            return 4;
        case PrimitiveType::int64:
        case PrimitiveType::uint64:
        case PrimitiveType::float64:
        case PrimitiveType::time_span:
        case PrimitiveType::date_time:
            return 8;
        case PrimitiveType::character:
        case PrimitiveType::decimal:
            return 0;
        case PrimitiveType::null:
        case PrimitiveType::string:
            break;
    }
    return -1;
}

// The layout of a class, stored once and shared by later objects that name it through
// class_with_id. The vectors run in parallel: index i is the same member in the names, the types
// and the primitive types.
struct ClassMeta {
    std::string name;
    std::vector<std::string> member_names;
    bool has_types = false;
    std::vector<BinaryType> types;              // one per member when has_types
    std::vector<std::uint8_t> primitive_types;  // for primitive and primitive-array members
};

// Both `object` and `reference` carry an id to look up in objects_; the other two leave it at 0.
enum class ValueKind : std::uint8_t { primitive, null, object, reference };

struct MemberValue {
    ValueKind kind = ValueKind::null;
    std::int32_t id = 0;  // the object written inline, or the one referred to
};

// Only primitive_array entries can satisfy extract(). The other kinds are recorded so that
// references to them resolve and a repeated id is noticed.
enum class ObjectKind : std::uint8_t { class_instance, string, primitive_array, other_array };

// `elements` is a view into the input, not a copy, so the input has to outlive the parser's use of
// it. It stays empty for char and decimal arrays, whose values vary in size.
struct ObjectEntry {
    ObjectKind kind = ObjectKind::other_array;
    std::uint8_t element_type = 0;  // primitive arrays
    std::int32_t length = 0;
    std::string_view elements;  // fixed-size primitive arrays: the raw little-endian bytes
};

// What a record read in place of a value turned out to be.
struct ValueRecord {
    MemberValue value;
    std::int64_t null_count = 0;  // ObjectNullMultiple in arrays
    bool end = false;             // MessageEnd, only at the top level
};

// Where a record stands decides what it may be: the end marker only at the top, a null run only
// among array elements, and a reference, a null or a loose primitive anywhere but the top.
enum class Place : std::uint8_t { top, member, element };

// One use per object: run() starts from position 0 with empty tables and nothing resets them. The
// input and both names are held as views, so they must stay alive until run() returns.
class Parser {
  public:
    Parser(std::string_view in, std::string_view class_name, std::string_view member_name)
        : in_(in), class_name_(class_name), member_name_(member_name) {}

    std::optional<std::vector<std::int32_t>> run();
    const std::string& error() const { return error_; }

  private:
    // -- failure: the first message wins; once failed, reads return zeros without moving.
    bool fail(std::string what) {
        // Returns false in either case, so callers can write `return fail(...)`. Later failures
        // are usually consequences of the first and would hide its cause and offset.
        if (ok_) {
            ok_ = false;
            error_ = "at byte " + std::to_string(pos_) + ": " + std::move(what);
        }
        return false;
    }
    std::size_t remaining() const { return in_.size() - pos_; }
    bool need(std::size_t n, const char* what) {
        if (!ok_) return false;
        // Compares with what is left rather than adding n to pos_, so a huge n cannot wrap around.
        // Since pos_ only moves past bytes checked here, remaining() cannot go below zero while
        // reading.
        if (n > remaining()) return fail(std::string("truncated in ") + what);
        return true;
    }
    std::uint8_t u8(const char* what) {
        // The 0 returned on failure can also be a real value, so callers test ok_ before they rely
        // on what they read.
        if (!need(1, what)) return 0;
        return static_cast<std::uint8_t>(in_[pos_++]);
    }
    std::int32_t i32(const char* what) {
        if (!need(4, what)) return 0;
        std::uint32_t u = 0;
        // Assembles the bytes low first as unsigned, then converts, so FF FF FF FF becomes -1.
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }
    std::int32_t count(const char* what) {
        const std::int32_t n = i32(what);
        // The negative number is still returned; callers must look at ok_ before using it as a
        // size.
        if (ok_ && n < 0) fail(std::string("negative ") + what);
        return n;
    }
    std::size_t string_length(const char* what);
    std::string_view read_string(const char* what, std::size_t cap);
    std::string name(const char* what) { return std::string(read_string(what, max_name_bytes)); }
    bool skip(std::size_t n, const char* what) {
        if (!need(n, what)) return false;
        pos_ += n;
        return true;
    }

    bool object_id(std::int32_t id, ObjectEntry entry);
    bool primitive_type(std::uint8_t code);
    bool skip_primitive(std::uint8_t code);
    bool library_id(std::int32_t id);

    bool header();
    bool record(Place place, ValueRecord* out);
    bool class_record(RecordType type, std::int32_t* id_out);
    bool member_type_info(ClassMeta& meta);
    bool members(std::int32_t id, std::size_t meta_index);
    bool array_single_primitive(std::int32_t* id_out);
    bool array_of_records(std::int32_t* id_out);
    bool binary_array(std::int32_t* id_out);
    bool element_records(std::int64_t count);
    bool additional_type_info(BinaryType type, std::uint8_t* primitive_out);

    std::optional<std::vector<std::int32_t>> extract();

    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    std::string error_;
    std::string_view class_name_;
    std::string_view member_name_;

    // Set by header() before any object is read; members() compares ids with it to know which
    // values to keep.
    std::int32_t root_id_ = 0;
    int depth_ = 0;
    std::size_t records_ = 0;
    // Library ids have their own set, so a library and an object may share a number without
    // clashing.
    std::set<std::int32_t> libraries_;
    // Grows while nested objects are being read, which can move its elements. Layouts are
    // therefore passed around by index, not by reference.
    std::vector<ClassMeta> metas_;
    std::map<std::int32_t, std::size_t> meta_of_object_;  // for ClassWithId
    std::map<std::int32_t, ObjectEntry> objects_;
    // Filled by record() and checked in extract(), because the object referred to may come later
    // in the stream.
    std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, offset for errors
    bool root_found_ = false;
    std::size_t root_meta_ = 0;
    // One entry for each member of the root, in declaration order, so a member's index in the
    // layout is also its index here.
    std::vector<MemberValue> root_values_;
};

std::size_t Parser::string_length(const char* what) {
    // At most five 7-bit groups; the fifth may only carry the top bits of a 31-bit length.
    std::uint32_t n = 0;
    // The bytes AC 02 give 2C + (2 << 7) = 44 + 256 = 300. Five bytes that all have the high bit
    // set run out of the loop and are refused below.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = u8(what);
        if (!ok_) return 0;
        n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) {
            // The fifth group starts at bit 28, so a value above 7 would need bit 31 or higher and
            // the length would no longer fit 31 bits.
            if (shift == 28 && b > 0x07) break;
            return n;
        }
    }
    fail(std::string("bad length prefix of ") + what);
    return 0;
}

std::string_view Parser::read_string(const char* what, std::size_t cap) {
    const std::size_t n = string_length(what);
    if (!ok_) return {};
    // The cap is tested before the remaining input, so an oversized name is reported as too long
    // even when the stream is also cut short.
    if (n > cap) {
        fail(std::string(what) + " is too long (" + std::to_string(n) + " bytes)");
        return {};
    }
    if (!need(n, what)) return {};
    const std::string_view s = in_.substr(pos_, n);
    pos_ += n;
    return s;
}

bool Parser::object_id(std::int32_t id, ObjectEntry entry) {
    if (!ok_) return false;
    // Zero is refused as an id, and header() refuses it as the root id too.
    if (id == 0) return fail("object id 0");
    // emplace leaves an existing entry alone and reports it, so a second object can never replace
    // the one that references already mean.
    if (!objects_.emplace(id, entry).second)
        return fail("object id " + std::to_string(id) + " used twice");
    return true;
}

bool Parser::primitive_type(std::uint8_t code) {
    if (!ok_) return false;
    if (primitive_size(code) < 0) return fail("bad primitive type " + std::to_string(code));
    return true;
}

bool Parser::skip_primitive(std::uint8_t code) {
    const int size = primitive_size(code);
    // Three outcomes: a fixed size is stepped over at once, a negative one goes to
    // primitive_type() for its error message, and 0 falls through to the two types whose length is
    // in the data.
    if (size > 0) return skip(static_cast<std::size_t>(size), "primitive value");
    if (size < 0) return primitive_type(code);
    // A decimal is stored as length-prefixed text, so reading it as a string and dropping the
    // result moves past it.
    if (static_cast<PrimitiveType>(code) == PrimitiveType::decimal) {
        read_string("decimal value", max_name_bytes);
        return ok_;
    }
    // A char is one UTF-8 sequence; its lead byte gives the length.
    const std::uint8_t lead = u8("char value");
    if (!ok_) return false;
    std::size_t more = 0;
    if (lead < 0x80)
        more = 0;
    else if ((lead & 0xe0) == 0xc0)
        more = 1;
    else if ((lead & 0xf0) == 0xe0)
        more = 2;
    else if ((lead & 0xf8) == 0xf0)
        more = 3;
    else
        return fail("bad UTF-8 lead byte in char value");
    // For a lead byte E2 two more bytes follow, so the character takes three in all. The following
    // bytes are stepped over without a look at their values.
    return skip(more, "char value");
}

bool Parser::library_id(std::int32_t id) {
    if (!ok_) return false;
    if (libraries_.count(id) == 0) return fail("unknown library id " + std::to_string(id));
    return true;
}

bool Parser::header() {
    // On empty input u8() has already failed with a "truncated" message, which is kept; the other
    // message is for a stream that starts with a different record.
    if (static_cast<RecordType>(u8("header")) != RecordType::serialized_stream_header)
        return ok_ ? fail("stream does not start with a header record") : false;
    root_id_ = i32("header root id");
    i32("header id");  // unused by object graphs
    const std::int32_t major = i32("header major version");
    const std::int32_t minor = i32("header minor version");
    if (!ok_) return false;
    // The layout read by the rest of the parser is that of version 1.0, so other versions stop
    // here before any record is interpreted.
    if (major != 1 || minor != 0)
        return fail("unsupported format version " + std::to_string(major) + "." +
                    std::to_string(minor));
    if (root_id_ == 0) return fail("root id 0");
    return true;
}

bool Parser::additional_type_info(BinaryType type, std::uint8_t* primitive_out) {
    // The bytes that follow depend on the type: a primitive code, a name, a name with a library
    // id, or nothing. Reading the wrong amount would shift everything after it. `primitive_out` is
    // written only in the first case.
    switch (type) {
        case BinaryType::primitive:
        case BinaryType::primitive_array: {
            const std::uint8_t code = u8("additional type info");
            if (!primitive_type(code)) return false;
            *primitive_out = code;
            return true;
        }
        case BinaryType::system_class:
            read_string("system class type name", max_name_bytes);
            return ok_;
        case BinaryType::class_type:
            // The library named here may be written later in the stream, so it is not
            // checked against the ones seen so far.
            read_string("class type name", max_name_bytes);
            i32("class type library id");
            return ok_;
        case BinaryType::string:
        case BinaryType::object:
        case BinaryType::object_array:
        case BinaryType::string_array:
            return ok_;
    }
    return fail("bad binary type");
}

bool Parser::member_type_info(ClassMeta& meta) {
    const std::size_t n = meta.member_names.size();
    meta.has_types = true;
    meta.types.reserve(n);
    meta.primitive_types.assign(n, 0);
    // All type codes come first and the additional info follows in a second run over the same
    // members, so the two loops cannot be merged.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t t = u8("member type");
        if (!ok_) return false;
        if (t > static_cast<std::uint8_t>(BinaryType::primitive_array))
            return fail("bad member type " + std::to_string(t));
        meta.types.push_back(static_cast<BinaryType>(t));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!additional_type_info(meta.types[i], &meta.primitive_types[i])) return false;
    }
    return true;
}

bool Parser::class_record(RecordType type, std::int32_t* id_out) {
    const std::int32_t id = i32("object id");
    std::size_t meta_index = 0;
    // This short form has no layout of its own and names an earlier object that did. Objects
    // written in the short form are not entered in meta_of_object_, so the id must be that of the
    // object that carried the layout.
    if (type == RecordType::class_with_id) {
        const std::int32_t metadata_id = i32("metadata id");
        if (!ok_) return false;
        const auto it = meta_of_object_.find(metadata_id);
        if (it == meta_of_object_.end())
            return fail("class record refers to unknown metadata " + std::to_string(metadata_id));
        meta_index = it->second;
    } else {
        ClassMeta meta;
        meta.name = name("class name");
        const std::int32_t n = count("member count");
        if (!ok_) return false;
        // Each member name takes at least its length byte.
        if (static_cast<std::size_t>(n) > remaining()) return fail("member count too large");
        meta.member_names.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n && ok_; ++i)
            meta.member_names.push_back(name("member name"));
        // The optional parts come in a fixed order: types first, then the library id. The two
        // system forms have no library id, and the two forms without types leave has_types false.
        if (type == RecordType::system_class_with_members_and_types ||
            type == RecordType::class_with_members_and_types) {
            if (!member_type_info(meta)) return false;
        }
        if (type == RecordType::class_with_members ||
            type == RecordType::class_with_members_and_types) {
            // Unlike the library named in a member's type info, the library of the class itself
            // must have been announced before this record.
            library_id(i32("library id"));
        }
        if (!ok_) return false;
        meta_index = metas_.size();
        metas_.push_back(std::move(meta));
    }
    // The object and its layout are registered before the members are read, so an object nested
    // inside this one may reuse its layout and cannot take its id.
    if (!object_id(id, ObjectEntry{ObjectKind::class_instance, 0, 0, {}})) return false;
    if (type != RecordType::class_with_id) meta_of_object_[id] = meta_index;
    *id_out = id;
    return members(id, meta_index);
}

bool Parser::members(std::int32_t id, std::size_t meta_index) {
    // Shared with element_records(), so objects and arrays nested in each other count together.
    // The early return leaves depth_ raised, which has no effect because the failure ends the
    // parse.
    if (++depth_ > max_depth) return fail("objects nested too deeply");
    // Copy what the loop needs: reading members may add metadata and move metas_.
    const std::size_t n = metas_[meta_index].member_names.size();
    const bool has_types = metas_[meta_index].has_types;
    // Ids are unique, so this holds for at most one object and root_values_ is filled only once.
    const bool keep = id == root_id_;
    for (std::size_t i = 0; i < n && ok_; ++i) {
        MemberValue value;
        // A member declared primitive is stored as a bare value with no record type in front.
        // Everything else, including members of a class without types, starts with a record byte.
        if (has_types && metas_[meta_index].types[i] == BinaryType::primitive) {
            skip_primitive(metas_[meta_index].primitive_types[i]);
            value.kind = ValueKind::primitive;
        } else {
            ValueRecord r;
            if (!record(Place::member, &r)) break;
            value = r.value;
        }
        if (keep) root_values_.push_back(value);
    }
    --depth_;
    if (!ok_) return false;
    if (keep) {
        // Set only after the last member was read, so extract() can rely on root_values_ being
        // complete.
        root_found_ = true;
        root_meta_ = meta_index;
    }
    return true;
}

bool Parser::array_single_primitive(std::int32_t* id_out) {
    const std::int32_t id = i32("array object id");
    const std::int32_t length = count("array length");
    const std::uint8_t code = u8("array element type");
    if (!primitive_type(code)) return false;
    ObjectEntry entry{ObjectKind::primitive_array, code, length, {}};
    const int size = primitive_size(code);
    const auto n = static_cast<std::uint64_t>(length);
    // A length below 2^31 times at most 8 bytes stays far below the 64-bit limit. Three int32
    // values need 12 bytes, and `elements` then covers exactly those 12.
    if (size > 0) {
        const std::uint64_t bytes = n * static_cast<std::uint64_t>(size);
        if (bytes > remaining()) return fail("array elements run past the end");
        entry.elements = in_.substr(pos_, static_cast<std::size_t>(bytes));
        pos_ += static_cast<std::size_t>(bytes);
    } else {
        // A char or decimal takes at least one byte, so a length above the remaining bytes is
        // refused before the loop starts.
        if (n > remaining()) return fail("array elements run past the end");
        for (std::int32_t i = 0; i < length && ok_; ++i) skip_primitive(code);
    }
    if (!object_id(id, entry)) return false;
    *id_out = id;
    return true;
}

bool Parser::element_records(std::int64_t left) {
    if (++depth_ > max_depth) return fail("objects nested too deeply");
    while (left > 0 && ok_) {
        ValueRecord r;
        if (!record(Place::element, &r)) break;
        // A run may end exactly at the end of the array but not pass it. With five elements, one
        // string followed by a run of four brings the count to 0; a run of five would be refused.
        if (r.null_count > left) {
            fail("null run longer than the array");
            break;
        }
        // An ordinary record fills one element, a null run fills as many as it says. Library
        // records do not count, since record() consumes them without returning.
        left -= r.null_count > 0 ? r.null_count : 1;
    }
    --depth_;
    return ok_;
}

bool Parser::array_of_records(std::int32_t* id_out) {
    const std::int32_t id = i32("array object id");
    const std::int32_t length = count("array length");
    // Registered before the elements are read, so an object inside the array cannot take the
    // array's id.
    if (!object_id(id, ObjectEntry{ObjectKind::other_array, 0, length, {}})) return false;
    *id_out = id;
    return element_records(length);
}

bool Parser::binary_array(std::int32_t* id_out) {
    const std::int32_t id = i32("array object id");
    const std::uint8_t shape = u8("array shape");
    const std::int32_t rank = i32("array rank");
    if (!ok_) return false;
    if (shape > 5) return fail("bad array shape " + std::to_string(shape));
    if (rank < 1 || rank > max_rank) return fail("bad array rank " + std::to_string(rank));
    // These four shapes have one dimension by definition; the remaining two, 2 and 5, may have up
    // to max_rank.
    if ((shape == 0 || shape == 1 || shape == 3 || shape == 4) && rank != 1)
        return fail("single or jagged array of rank " + std::to_string(rank));
    std::uint64_t total = 1;
    for (std::int32_t i = 0; i < rank && ok_; ++i) {
        const std::int32_t n = count("array dimension");
        total *= static_cast<std::uint64_t>(n);
        // Checking after each factor keeps the product below 2^31, so the next multiplication
        // stays below 2^62 and cannot wrap. Dimensions 65536 and 32768 give 2^31 and are refused;
        // a dimension of 0 gives an empty array.
        if (total > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return fail("array too large");
    }
    // Shapes 3 to 5 carry a lower bound for each dimension. The values are read only to get past
    // them.
    if (shape >= 3) {
        for (std::int32_t i = 0; i < rank && ok_; ++i) i32("array lower bound");
    }
    const std::uint8_t t = u8("array element kind");
    if (!ok_) return false;
    if (t > static_cast<std::uint8_t>(BinaryType::primitive_array))
        return fail("bad array element kind " + std::to_string(t));
    const auto element = static_cast<BinaryType>(t);
    std::uint8_t code = 0;
    if (!additional_type_info(element, &code)) return false;
    // Entered as other_array with no elements, so extract() does not accept an array written in
    // this form as the wanted member, even if it holds int32 values.
    if (!object_id(id, ObjectEntry{ObjectKind::other_array, 0, 0, {}})) return false;
    *id_out = id;
    // Primitive elements follow as bare values without record bytes; other element types are full
    // records and go through the shared loop.
    if (element != BinaryType::primitive) return element_records(static_cast<std::int64_t>(total));
    const int size = primitive_size(code);
    if (size > 0) {
        const std::uint64_t bytes = total * static_cast<std::uint64_t>(size);
        if (bytes > remaining()) return fail("array elements run past the end");
        pos_ += static_cast<std::size_t>(bytes);
        return true;
    }
    if (total > remaining()) return fail("array elements run past the end");
    for (std::uint64_t i = 0; i < total && ok_; ++i) skip_primitive(code);
    return ok_;
}

// Reads one record where an object, a value or (at the top) the end marker may stand.
// Libraries announced in front of the record are taken in on the way.
bool Parser::record(Place place, ValueRecord* out) {
    for (;;) {
        if (!ok_) return false;
        // Library records count too, so a long chain of them also meets the limit.
        if (++records_ > max_records) return fail("too many records");
        // Kept for references: an error found after the whole stream was read can still point at
        // the byte where this record began.
        const std::size_t start = pos_;
        const std::uint8_t code = u8("record type");
        if (!ok_) return false;
        const auto type = static_cast<RecordType>(code);
        std::int32_t id = 0;
        // The default for the cases that leave the switch with `break`; values, nulls and
        // references overwrite it before they return.
        out->value.kind = ValueKind::object;
        switch (type) {
            case RecordType::binary_library: {
                const std::int32_t lib = i32("library id");
                read_string("library name", max_name_bytes);
                if (!ok_) return false;
                if (!libraries_.insert(lib).second)
                    return fail("library id " + std::to_string(lib) + " used twice");
                // A library is not a value, so the loop goes on to the record behind it, which
                // stands in the same place.
                continue;
            }
            case RecordType::class_with_id:
            case RecordType::system_class_with_members:
            case RecordType::class_with_members:
            case RecordType::system_class_with_members_and_types:
            case RecordType::class_with_members_and_types:
                if (!class_record(type, &id)) return false;
                break;
            case RecordType::binary_object_string: {
                id = i32("string object id");
                // No cap is needed because the text is neither copied nor kept; read_string()
                // still checks it against the remaining input.
                read_string("string value", std::numeric_limits<std::size_t>::max());
                if (!object_id(id, ObjectEntry{ObjectKind::string, 0, 0, {}})) return false;
                break;
            }
            case RecordType::binary_array:
                if (!binary_array(&id)) return false;
                break;
            case RecordType::array_single_primitive:
                if (!array_single_primitive(&id)) return false;
                break;
            case RecordType::array_single_object:
            case RecordType::array_single_string:
                if (!array_of_records(&id)) return false;
                break;
            case RecordType::message_end:
                // An end marker in here would leave the enclosing object with missing members or
                // the array with missing elements.
                if (place != Place::top) return fail("end of stream inside an object");
                out->end = true;
                return true;
            case RecordType::member_primitive_typed: {
                if (place == Place::top) return fail("loose primitive value at the top level");
                const std::uint8_t p = u8("primitive type");
                if (!primitive_type(p)) return false;
                out->value.kind = ValueKind::primitive;
                return skip_primitive(p);
            }
            case RecordType::member_reference: {
                if (place == Place::top) return fail("reference at the top level");
                id = i32("reference id");
                if (!ok_) return false;
                references_.emplace_back(id, start);
                out->value = MemberValue{ValueKind::reference, id};
                return true;
            }
            case RecordType::object_null:
                if (place == Place::top) return fail("null at the top level");
                out->value.kind = ValueKind::null;
                return true;
            case RecordType::object_null_multiple_256:
            case RecordType::object_null_multiple: {
                if (place != Place::element) return fail("null run outside an array");
                const std::int32_t n = type == RecordType::object_null_multiple_256
                                           ? u8("null count")
                                           : count("null count");
                if (!ok_) return false;
                // element_records() counts a record with null_count 0 as one element, so a run of
                // zero would fill a place it does not claim.
                if (n == 0) return fail("empty null run");
                out->value.kind = ValueKind::null;
                out->null_count = n;
                return true;
            }
            case RecordType::serialized_stream_header:
                return fail("second header record");
            case RecordType::method_call:
            case RecordType::method_return:
                return fail("remoting messages are not object data");
            default:
                return fail("unknown record type " + std::to_string(code));
        }
        out->value.id = id;
        return ok_;
    }
}

std::optional<std::vector<std::int32_t>> Parser::extract() {
    // root_found_ is set only by members(), so a root id that belongs to a string or an array gets
    // the second message and an unused id the first.
    if (!root_found_) {
        const auto it = objects_.find(root_id_);
        if (it == objects_.end())
            fail("root object " + std::to_string(root_id_) + " is missing");
        else
            fail("root object is not a class instance");
        return std::nullopt;
    }
    for (const auto& [id, at] : references_) {
        if (objects_.count(id) == 0) {
            // Moves the position back so that fail() names the offset of the reference instead of
            // the end of the stream.
            pos_ = at;
            fail("reference to missing object " + std::to_string(id));
            return std::nullopt;
        }
    }
    const ClassMeta& meta = metas_[root_meta_];
    // The name must match exactly, byte for byte, including whatever qualifiers the stream puts in
    // it.
    if (meta.name != class_name_) {
        fail("root object is a '" + meta.name + "', not a '" + std::string(class_name_) + "'");
        return std::nullopt;
    }
    // If a name occurs twice, the first member with it is taken.
    std::size_t m = 0;
    while (m < meta.member_names.size() && meta.member_names[m] != member_name_) ++m;
    if (m == meta.member_names.size()) {
        fail("'" + meta.name + "' has no member '" + std::string(member_name_) + "'");
        return std::nullopt;
    }
    const std::string what = "member '" + std::string(member_name_) + "'";
    if (meta.has_types) {
        const BinaryType t = meta.types[m];
        const bool int32_array =
            t == BinaryType::primitive_array &&
            meta.primitive_types[m] == static_cast<std::uint8_t>(PrimitiveType::int32);
        // A member declared as plain object may still hold an int32 array, so it passes here and
        // its value is judged below. A class without types skips this test altogether.
        if (!int32_array && t != BinaryType::object) {
            fail(what + " is not declared as an int32 array");
            return std::nullopt;
        }
    }
    const MemberValue v = root_values_[m];
    if (v.kind == ValueKind::null) {
        fail(what + " is null");
        return std::nullopt;
    }
    // A primitive has no id to look up, so it is treated as not found. An array written inline and
    // one reached by reference are both found through v.id.
    const auto it = v.kind == ValueKind::primitive ? objects_.end() : objects_.find(v.id);
    if (it == objects_.end() || it->second.kind != ObjectKind::primitive_array ||
        it->second.element_type != static_cast<std::uint8_t>(PrimitiveType::int32)) {
        fail(what + " does not hold an int32 array");
        return std::nullopt;
    }
    const ObjectEntry& a = it->second;
    // The length is not negative, as count() checked it, and `elements` holds four bytes per
    // value, so the index 4 * i + b stays inside the view.
    std::vector<std::int32_t> values(static_cast<std::size_t>(a.length));
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t u = 0;
        for (std::size_t b = 0; b < 4; ++b)
            u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(a.elements[4 * i + b]))
                 << (8 * b);
        values[i] = static_cast<std::int32_t>(u);
    }
    return values;
}

// Reads top-level records until the end marker; bytes after the marker are not looked at. Nothing
// is extracted from a stream that fails part way, even if the wanted array had already been read.
std::optional<std::vector<std::int32_t>> Parser::run() {
    if (!header()) return std::nullopt;
    for (;;) {
        ValueRecord r;
        if (!record(Place::top, &r)) return std::nullopt;
        // The objects themselves are already in the tables by now, so `r` matters only for its end
        // flag.
        if (r.end) break;
    }
    return extract();
}

}  // namespace

// Writes the records in the one order that the reader above accepts for them: the library before
// the class that names it, the end marker last. The result can be read back with
// read_int32_array_member() given the same class and member names.
std::string write_single_int32_array_object(std::string_view library_name,
                                            std::string_view class_name,
                                            std::string_view member_name,
                                            const std::vector<std::int32_t>& values) {
    // The ids only have to differ between the two objects and from 0. The class and the type info
    // refer to them by number, so the records below must use the same constants.
    constexpr std::int32_t root_id = 1;
    constexpr std::int32_t library = 2;
    constexpr std::int32_t array_id = 3;
    ByteWriter w;
    // The fixed parts take 56 bytes when the three names are shorter than 128 bytes, so 64 spares
    // the string from growing while the values are appended.
    w.reserve(64 + library_name.size() + class_name.size() + member_name.size() +
              4 * values.size());

    w.record(RecordType::serialized_stream_header);
    w.i32(root_id);
    w.i32(-1);  // header id: unused for object graphs
    w.i32(1);   // major version
    w.i32(0);   // minor version

    w.record(RecordType::binary_library);
    w.i32(library);
    w.string(library_name);

    w.record(RecordType::class_with_members_and_types);
    w.i32(root_id);
    w.string(class_name);
    // One member, so exactly one name, one type code and one extra type byte follow, and later one
    // value record.
    w.i32(1);
    w.string(member_name);
    w.u8(static_cast<std::uint8_t>(BinaryType::primitive_array));
    w.u8(static_cast<std::uint8_t>(PrimitiveType::int32));
    w.i32(library);

    // The array follows the object rather than sitting inside it, as the platform writes it.
    w.record(RecordType::member_reference);
    // A forward reference: id 3 is defined only by the next record, which is why a reader cannot
    // resolve it on the spot.
    w.i32(array_id);

    w.record(RecordType::array_single_primitive);
    w.i32(array_id);
    w.i32(static_cast<std::int32_t>(values.size()));
    w.u8(static_cast<std::uint8_t>(PrimitiveType::int32));
    for (const std::int32_t v : values) w.i32(v);

    w.record(RecordType::message_end);
    return w.take();
}

// Returns a copy of the values, so `bytes` may be released afterwards. An empty array gives an
// empty vector, not nullopt; nullopt means a failure, and then `error`, if given, holds the byte
// offset and the cause. On success `error` is left as it was.
std::optional<std::vector<std::int32_t>> read_int32_array_member(std::string_view bytes,
                                                                 std::string_view class_name,
                                                                 std::string_view member_name,
                                                                 std::string* error) {
    Parser parser(bytes, class_name, member_name);
    auto result = parser.run();
    if (!result && error) *error = "binary object stream: " + parser.error();
    return result;
}

}  // namespace engine::nrbf
