#pragma once
// Lets a component describe a field of type OperationBinding (or a list of them).
#include "engine/core/binding.h"
#include "engine/core/describe.h"

namespace engine {

template <>
struct FieldCodec<OperationBinding> {
    static bool load(OperationBinding& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error);
    static void copy(OperationBinding& d, const OperationBinding& s, const CopyContext& ctx);
};

}  // namespace engine
