#pragma once
// Brings a canvas up to the top interface layer ("UI - User") for the end of the visit.
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class ChangeSortingLayer : public engine::Component {
    ENGINE_CLASS(ChangeSortingLayer)

  public:
    engine::Ref<engine::Canvas> cn;

    void changeSortingLayer();
};
