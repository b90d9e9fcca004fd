#pragma once
// A call of an operation by name, set up in a scene: button clicks, taps on world objects
// and other scene-made hook-ups use it.
//
// JSON: {"target": "/tab", "component": "scr_tab", "operation": "fn_scaleUp"}
//       {"target": "/menu/entry_1", "operation": "fn_menu_click", "argument": "/menu/entry_1"}
// "component" may be left out: the first component of the target that has the operation.
// "argument" is read by the operation's argument type: a number, a string, true/false, or an
// object path for object and component arguments (the component of the operation's type on
// that object).
#include <string>

#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace engine {

class Object;
class Log;

struct OperationBinding {
    Ref<Object> target;
    std::string component;
    std::string operation;
    Argument argument;

    // Calls the operation; false with a log line when the target is gone or has no such
    // operation.
    bool invoke(Log& log) const;
};

}  // namespace engine
