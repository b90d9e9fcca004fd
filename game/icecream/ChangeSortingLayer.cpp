#include "game/icecream/ChangeSortingLayer.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/render.h"

ENGINE_REGISTER(ChangeSortingLayer)

void ChangeSortingLayer::describe(engine::ClassBuilder<ChangeSortingLayer>& c) {
    c.field("cn", &ChangeSortingLayer::cn);
    c.operation("changeSortingLayer", &ChangeSortingLayer::changeSortingLayer);
}

void ChangeSortingLayer::changeSortingLayer() {
    if (!cn) return;
    // Canvases have no sorting layers of their own: they sort by order among themselves,
    // so the layer's place in the list becomes the canvas's order.
    cn->sorting_order = world().service<engine::Render>().sorting_layers().find("UI - User");
}
