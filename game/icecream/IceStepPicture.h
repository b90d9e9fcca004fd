#pragma once
// What the ice cream's step pictures share: the moment the picture first becomes active it
// finds its controller (the nearest SetAndReturnItem on it or its parents), loads the
// controller's current sprite folder and shows the entry its own index formula picks from
// the choices. Read at that moment (not at the next frame's start), a button's bindings can
// set a folder, show a picture and set the next folder in one tap. Later changes of the
// choices leave a picture already shown as it is.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class SetAndReturnItem;

class IceStepPicture : public engine::Component {
    ENGINE_CLASS(IceStepPicture)

  public:
    std::vector<const engine::Sprite*> _sprites;
    int _bVal = 0;
    std::string _spritePath;

    void awake() override;

  protected:
    // The entry to show; none leaves the picture as it is.
    virtual std::optional<int> sprite_index(const SetAndReturnItem& controller) = 0;
    virtual void after_shown(SetAndReturnItem& /*controller*/) {}
};
