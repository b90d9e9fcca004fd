#pragma once
// A button for the app's page in the other phone store, only through the parental gate.
#include "engine/core/component.h"

class ShareManager : public engine::Component {
    ENGINE_CLASS(ShareManager)

  public:
    void rateus();
};
