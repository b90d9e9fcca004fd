/*
 * Keeps one sorting layer index shared by every LayerSys and applies it to sprites on request.
 * IncereamentLayer() only moves the index; sprites change when SetTheLayer() is called on their
 * own component.
 */
#include "game/kitchen/LayerSys.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(LayerSys)

int LayerSys::_layer = 0;
engine::Ref<engine::Object> LayerSys::visit_;

void LayerSys::describe(engine::ClassBuilder<LayerSys>& c) {
    c.field("firstLayer", &LayerSys::firstLayer);
    c.operation("IncereamentLayer", &LayerSys::IncereamentLayer);
    c.operation("SetTheLayer", &LayerSys::SetTheLayer);
}

void LayerSys::start() {
    // The first component to start in a scene sets the count; later ones leave it alone, or they
    // would undo layers already climbed.
    if (visit_) return;
    engine::Object* top = &object();
    while (top->parent()) top = top->parent();
    visit_ = top;
    const int first = world().service<engine::Render>().sorting_layers().find(firstLayer);
    if (first < 0)
        world().log().write("kitchen: LayerSys: no sorting layer \"" + firstLayer + "\"");
    _layer = std::max(first, 0);
}

void LayerSys::IncereamentLayer() {
    // With five layers the index stops at 4.
    const int last = world().service<engine::Render>().sorting_layers().count() - 1;
    _layer = std::min(_layer + 1, last);
}

void LayerSys::SetTheLayer() {
    for (engine::SpriteRenderer* r : object().get_components_in_children<engine::SpriteRenderer>())
        r->set_sorting_layer_id(_layer);
}
