#pragma once
// The small behaviours that show and hide objects: on a call, as their object wakes, or a
// few seconds after it shows. One family, one file; each keeps the name scenes know it by.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

// A button or an animation event shows `obj`; a moment later, when the shown piece has
// played in, the picture on "item" appears.
class SetObjActive : public engine::Component {
    ENGINE_CLASS(SetObjActive)

  public:
    engine::Ref<engine::Object> obj;

    void SeObjActive();

  private:
    engine::Routine show_item_later();
};

// A button or an animation event hides `obj`.
class SetObjDeActive : public engine::Component {
    ENGINE_CLASS(SetObjDeActive)

  public:
    engine::Ref<engine::Object> obj;

    // Named for what scenes call; it hides (a copy that showed the object again is mended).
    void SeObjDeActive();
};

// Hides its objects as its own object wakes: pieces left visible in the scene for editing
// that must start hidden in play.
class SetObjOFF_Awake : public engine::Component {
    ENGINE_CLASS(SetObjOFF_Awake)

  public:
    std::vector<engine::Ref<engine::Object>> obj;

    void awake() override;
};

// Hides its own object a few seconds after it first shows: a hint, a flash or a banner that
// goes away by itself.
class TurnThisObjectOnOffTimed : public engine::Component {
    ENGINE_CLASS(TurnThisObjectOnOffTimed)

  public:
    float timer = 4;

    void start() override;

  private:
    engine::Routine hide_later();
};
