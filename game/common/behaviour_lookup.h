#pragma once
// Reaching behaviours of other areas by class name, so that an area does not need the
// headers of every other area it pokes (the trip controller enables the tablet, for one).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace game {

// The first component on `object` whose class is (or derives from) the named class.
engine::Component* find_behaviour(engine::Object& object, std::string_view class_name);
// Enables or disables that component; false when the object has none.
bool set_behaviour_enabled(engine::Object* object, std::string_view class_name, bool enabled);
// Plays the audio source of the active object of that name; nothing when either is missing.
void play_sound_of(engine::World& world, std::string_view object_name);
// Calls an operation of that component by name; false when missing.
bool call_behaviour(engine::Object* object, std::string_view class_name, std::string_view operation,
                    const engine::Argument& argument = {});

}  // namespace game
