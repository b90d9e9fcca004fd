#pragma once
// What the cake's layer pictures share: when the picture first shows it loads its folder,
// reads the choice of the nearest SetCake on it or its parents, and shows the folder's entry
// at that choice (plus its own offset).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class SetCake;

class CakeLayerPicture : public engine::Component {
    ENGINE_CLASS(CakeLayerPicture)

  public:
    std::vector<const engine::Sprite*> _sprites;
    int _cakeCompVal = 0;
    std::string _spritePath;

    void start() override;

  protected:
    virtual const char* folder() const = 0;
    virtual int offset() const { return 0; }
    // The step's SetCake, or nullptr (logged).
    SetCake* step_choice();
    // Shows the entry; false, with a log line, when there is none.
    bool show_layer();
};
