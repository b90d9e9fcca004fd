/*
 * Writes and reads the counts under the same class and member names, so decode finds what encode
 * stored; the library name is used for writing only.
 */
#include "game/rewards/toy_count_file.h"

#include "engine/storage/nrbf.h"

namespace toy_count_file {

std::string encode(const std::vector<std::int32_t>& counts) {
    return engine::nrbf::write_single_int32_array_object(library, class_name, member_name, counts);
}

std::optional<std::vector<std::int32_t>> decode(std::string_view bytes, std::string* error) {
    return engine::nrbf::read_int32_array_member(bytes, class_name, member_name, error);
}

}  // namespace toy_count_file
