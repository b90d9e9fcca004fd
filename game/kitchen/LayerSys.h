#pragma once
// A sorting layer that climbs as the kitchen's animations call for it, so each thing laid on
// later draws over the ones before. The count belongs to one visit: it starts again at
// `firstLayer` in every new scene and never goes past the last layer that exists.
#include <string>

#include "engine/core/component.h"

class LayerSys : public engine::Component {
    ENGINE_CLASS(LayerSys)

  public:
    static int _layer;
    std::string firstLayer = "Foreground";

    void start() override;

    void IncereamentLayer();
    void SetTheLayer();

  private:
    // The top object of the scene that began the count; gone means a new visit.
    static engine::Ref<engine::Object> visit_;
};
