#pragma once
// The party of the packing animation: its effect object, the department's cheers and confetti.
#include "engine/core/component.h"
#include "engine/core/object.h"

class CakePackingSetSomethingOnAT : public engine::Component {
    ENGINE_CLASS(CakePackingSetSomethingOnAT)

  public:
    engine::Ref<engine::Object> PartyEffObj;

    void _PartyPropEff();
};
