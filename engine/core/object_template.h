#pragma once
// An object tree kept as data, copied into the world at run time. Owned by the asset cache;
// only the scene loader and the asset cache read its tree.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct ObjectTemplate {
    std::string path;     // content path, e.g. "templates/goods_slot.json"
    nlohmann::json tree;  // one object, in the scene file format
};

}  // namespace engine
