#pragma once
// What the ice cream's step pictures share: when the picture first becomes active it finds
// its controller (the nearest SetAndReturnItem on it or its parents), loads the controller's
// current sprite folder and shows the entry its own index formula picks from the choices.
// Later changes of the choices leave a picture already shown as it is.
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

    void start() override;

  protected:
    // The entry to show; none leaves the picture as it is.
    virtual std::optional<int> sprite_index(const SetAndReturnItem& controller) = 0;
    virtual void after_shown(SetAndReturnItem& /*controller*/) {}
};
