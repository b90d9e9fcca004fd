#pragma once
// Game-wide flags for as long as the app runs (never stored).
#include "engine/core/component.h"

class datamanager : public engine::Component {
    ENGINE_CLASS(datamanager)

  public:
    // The reward collection offers its promotion panel once per run.
    static bool SelfAdsShown;
};
