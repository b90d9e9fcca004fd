/*
 * Reaches components through the class registry by name instead of by type.
 * set_behaviour_enabled() and call_behaviour() both rest on find_behaviour() and turn a null
 * object or a missing component into false.
 */
#include "game/common/behaviour_lookup.h"

#include "engine/audio/audio_source.h"

namespace game {

engine::Component* find_behaviour(engine::Object& object, std::string_view class_name) {
    const engine::ClassInfo* wanted = engine::Registry::global().find(class_name);
    // An unregistered class name gives the same nullptr as an object without the component, so
    // callers cannot tell the two apart.
    if (!wanted) return nullptr;
    // Derived classes match too, so with several matches the order of the object's components
    // decides.
    for (const auto& c : object.components())
        if (c->class_info().is_a(*wanted)) return c.get();
    return nullptr;
}

bool set_behaviour_enabled(engine::Object* object, std::string_view class_name, bool enabled) {
    if (!object) return false;
    engine::Component* c = find_behaviour(*object, class_name);
    if (!c) return false;
    c->set_enabled(enabled);
    return true;
}

void play_sound_of(engine::World& world, std::string_view object_name) {
    if (engine::Object* o = world.find(object_name))
        if (auto* source = o->get_component<engine::AudioSource>()) source->play();
}

bool call_behaviour(engine::Object* object, std::string_view class_name, std::string_view operation,
                    const engine::Argument& argument) {
    if (!object) return false;
    engine::Component* c = find_behaviour(*object, class_name);
    // False can also come from call_operation() itself, not only from a missing component.
    return c && engine::call_operation(*c, operation, argument);
}

}  // namespace game
