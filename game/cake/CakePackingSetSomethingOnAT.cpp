/*
 * Shows the party object when one is set, then has the department celebrate whether or not it was.
 */
#include "game/cake/CakePackingSetSomethingOnAT.h"

#include "engine/core/describe.h"
#include "game/department/department_end.h"

ENGINE_REGISTER(CakePackingSetSomethingOnAT)

void CakePackingSetSomethingOnAT::describe(engine::ClassBuilder<CakePackingSetSomethingOnAT>& c) {
    c.field("PartyEffObj", &CakePackingSetSomethingOnAT::PartyEffObj);
    c.operation("_PartyPropEff", &CakePackingSetSomethingOnAT::_PartyPropEff);
}

void CakePackingSetSomethingOnAT::_PartyPropEff() {
    if (PartyEffObj) PartyEffObj->set_active(true);
    department::celebrate(world());
}
