#pragma once
// Reads scene files and templates into objects. The format is documented in
// content/README.md. A bad file never crashes: it fails with one message naming the file,
// the object path and the key, e.g. `[floor.json] /tab/tab_bg: unknown field "x"`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class Object;
struct ObjectTemplate;

// Builds the top-level objects of a scene document ({"objects": [...]}), detached from the
// world and without lifecycle calls.
bool build_scene_objects(World& world, const nlohmann::json& document, std::string_view file,
                         std::vector<std::unique_ptr<Object>>& out, std::string& error);

// Builds one object tree (a template's) detached from the world.
std::unique_ptr<Object> build_object_tree(World& world, const nlohmann::json& tree,
                                          std::string_view file, std::string& error);

}  // namespace engine
