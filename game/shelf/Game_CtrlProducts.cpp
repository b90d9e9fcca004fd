/*
 * Sets up a shelf with a random choice of product groups as it wakes. awake() draws a number,
 * resets the pictures under four named objects, and then hands both groups that pair_for() gives
 * for the number to game::arrange_layout_group().
 */
#include "game/shelf/Game_CtrlProducts.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(Game_CtrlProducts)

void Game_CtrlProducts::describe(engine::ClassBuilder<Game_CtrlProducts>& c) {
    c.field("Bevco_1", &Game_CtrlProducts::Bevco_1);
    c.field("Bevco_2", &Game_CtrlProducts::Bevco_2);
    c.field("Bevco_3", &Game_CtrlProducts::Bevco_3);
    c.field("Bevco_4", &Game_CtrlProducts::Bevco_4);
    c.field("Bevco_5", &Game_CtrlProducts::Bevco_5);
    c.field("Bevco_6", &Game_CtrlProducts::Bevco_6);
    c.field("Bevco_7", &Game_CtrlProducts::Bevco_7);
    c.field("Bevco_8", &Game_CtrlProducts::Bevco_8);
    c.field("Bevco_9", &Game_CtrlProducts::Bevco_9);
    c.field("Bevco_10", &Game_CtrlProducts::Bevco_10);
    c.field("Bevco_11", &Game_CtrlProducts::Bevco_11);
    c.field("Bevco_12", &Game_CtrlProducts::Bevco_12);
    c.operation("call_Panel2", &Game_CtrlProducts::call_Panel2);
}

// The first eight groups pair from the outside in, 1 with 8 down to 4 with 5; then come 9 with 10
// and 11 with 12. Each group is in exactly one pair, and the default takes any number above 3 but
// 4, so a pair is always returned.
std::array<Game_CtrlProducts::Group*, 2> Game_CtrlProducts::pair_for(int drawn) {
    switch (drawn) {
        case 0:
            return {&Bevco_1, &Bevco_8};
        case 1:
            return {&Bevco_2, &Bevco_7};
        case 2:
            return {&Bevco_3, &Bevco_6};
        case 3:
            return {&Bevco_4, &Bevco_5};
        case 4:
            return {&Bevco_9, &Bevco_10};
        default:
            return {&Bevco_11, &Bevco_12};
    }
}

void Game_CtrlProducts::awake() {
    // Drawn before the shelf is cleared, so the draw does not depend on the scene.
    const int drawn = world().random().range(0, 6);
    // Three roots have their pictures hidden, while "Products_NO_Btn" has its own shown.
    fn_reset("Shelf_Gen_Products_YES", false);
    fn_reset("panel", false);
    fn_reset("panel (1)", false);
    fn_reset("Products_NO_Btn", true);
    for (Group* group : pair_for(drawn)) game::arrange_layout_group(world(), *group);
}

void Game_CtrlProducts::fn_reset(const std::string& str, bool torf) {
    engine::Object* root = world().find(str);
    // A missing root is logged and skipped, and the other resets and the arranging still go on.
    if (!root) {
        world().log().write("no active object of that name.....\"" + str + "\"");
        return;
    }
    // Gathered first: hiding an object changes which descendants count as active.
    std::vector<engine::Object*> pictured;
    // Objects with the root's own name are left out, so the root itself is not switched along with
    // its pictures.
    for (engine::SpriteRenderer* r : root->get_components_in_children<engine::SpriteRenderer>())
        if (r->object().name() != str) pictured.push_back(&r->object());
    for (engine::Object* o : pictured) o->set_active(torf);
}

void Game_CtrlProducts::call_Panel2() {
    world().log().debug("AAAa");
}
