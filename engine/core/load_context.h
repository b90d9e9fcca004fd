#pragma once
// What field codecs need while a scene or template is read, and while objects are copied.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace engine {

class Object;
class Component;
struct ObjectTemplate;  // engine/core/object_template.h

class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // The object that carries the component being read.
    virtual Object* self() const = 0;
    // Runs `fixup` once the whole tree exists (for references); it returns false with an
    // error for a reference that resolves to nothing.
    virtual void defer(std::function<bool(std::string& error)> fixup) = 0;
    // Resolves an object path of the file being read; valid inside deferred fix-ups.
    virtual Object* resolve(std::string_view path) = 0;
    virtual const Sprite* sprite(std::string_view content_path) = 0;
    virtual const AudioClip* clip(std::string_view content_path) = 0;
    virtual const ObjectTemplate* object_template(std::string_view content_path) = 0;
};

class CopyContext {
  public:
    virtual ~CopyContext() = default;
    // The copy of `original` when it lies in the copied tree, else `original` itself.
    virtual Object* remap(Object* original) const = 0;
    virtual Component* remap(Component* original) const = 0;
};

}  // namespace engine
