/*
 * Turns the JSON list of departments into rows and finds a row by its level name. Reading is all
 * or nothing: the first malformed row ends it with a message naming the row's index, and no
 * partial list comes back. The file is read again at each call, so callers hold the vector for as
 * long as they use a row from it.
 */
#include "game/department/department_table.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// An absent key is accepted and leaves `out` as it was; false means the key is there but holds
// something other than a string, null included.
bool read_string(const json& row, const char* key, std::string& out) {
    auto it = row.find(key);
    if (it == row.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<std::vector<DepartmentRow>> read_department_table(const engine::Assets& assets,
                                                                std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "[" + std::string(department_table_path) + "] " + why;
        return std::nullopt;
    };
    std::string read_error;
    std::optional<std::string> text = assets.read_text(department_table_path, &read_error);
    if (!text) return fail(read_error);
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // reports.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto list = doc.find("departments");
    if (list == doc.end() || !list->is_array()) return fail("departments: expected a list");

    std::vector<DepartmentRow> rows;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& r = (*list)[i];
        const std::string at = "departments[" + std::to_string(i) + "]";
        if (!r.is_object()) return fail(at + ": expected an object");
        DepartmentRow row;
        if (!read_string(r, "key", row.key) || !read_string(r, "level", row.level) ||
            !read_string(r, "scene", row.scene) || !read_string(r, "door", row.door) ||
            !read_string(r, "loader", row.loader) || !read_string(r, "colour", row.colour))
            return fail(at + ": texts must be strings");
        // read_string lets an absent level pass, so this catches both a missing and an empty one.
        if (row.level.empty()) return fail(at + ": no level name");
        auto index = r.find("build_index");
        // The number must be written as an integer: 3 passes, 3.0 is refused.
        if (index == r.end() || !index->is_number_integer())
            return fail(at + ": build_index: expected a whole number");
        row.build_index = index->get<int>();
        if (auto pictures = r.find("pictures"); pictures != r.end()) {
            if (!pictures->is_array()) return fail(at + ": pictures: expected a list");
            for (const json& p : *pictures) {
                if (!p.is_string()) return fail(at + ": pictures: expected content paths");
                row.pictures.push_back(p.get<std::string>());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The result points into `rows` and is valid only while that vector is unchanged. If a level name
// occurs twice, the first row wins.
const DepartmentRow* find_department(const std::vector<DepartmentRow>& rows,
                                     std::string_view level_name) {
    for (const DepartmentRow& row : rows)
        if (row.level == level_name) return &row;
    return nullptr;
}
