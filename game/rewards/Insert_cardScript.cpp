/*
 * Plays two parts, chosen by the object's name. On the turn button, start parks it out of sight;
 * on other objects start does nothing and the handlers do the work. SelectedItem brings the panel
 * up, panelRemove hides the reward panel and signals the turn button's animator, and canvas leaves
 * for the collection scene.
 */
#include "game/rewards/Insert_cardScript.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/common/behaviour_lookup.h"
#include "game/rewards/reward_pictures.h"

ENGINE_REGISTER(Insert_cardScript)

void Insert_cardScript::describe(engine::ClassBuilder<Insert_cardScript>& c) {
    c.field("CardPanel", &Insert_cardScript::CardPanel);
    c.operation("SelectedItem", &Insert_cardScript::SelectedItem);
    c.operation("InsertTrans", &Insert_cardScript::InsertTrans);
    c.operation("btn_Blink", &Insert_cardScript::btn_Blink);
    c.operation("panelRemove", &Insert_cardScript::panelRemove);
    c.operation("canvas", &Insert_cardScript::canvas);
}

void Insert_cardScript::start() {
    engine::Object& self = object();
    if (self.name() != turn_button_name) return;
    // An interface element moves by its anchored position and keeps its y. A world object has its
    // whole position set, which also puts z at 0.
    if (auto* rect = self.get_component<engine::UiRect>()) {
        rect->anchored_position.x = parked_x;
        return;
    }
    const engine::Vec3 at = self.position();
    self.set_position({parked_x, at.y, 0});
}

void Insert_cardScript::SelectedItem() {
    if (engine::Object* panel = CardPanel.get()) {
        panel->set_active(true);
        // Activating is not enough for a panel whose alpha was set to 0, as CardScript::Panel_Stop
        // does; it would be active but invisible.
        rewards::tint_panel(*panel, rewards::panel_shown_alpha);
    }
    game::play_sound_of(world(), "Drag");
}

void Insert_cardScript::InsertTrans() {
    game::play_sound_of(world(), "Drag");
}

void Insert_cardScript::btn_Blink() {
    game::play_sound_of(world(), "Bling");
}

void Insert_cardScript::panelRemove() {
    engine::World& w = world();
    if (engine::Object* panel = w.find("Panel_Reward")) panel->set_active(false);
    // Looked up separately from the panel, so the button is still released when no panel is found.
    if (engine::Object* button = w.find(turn_button_name))
        if (auto* a = button->get_component<engine::Animator>()) a->set_bool("Ok", true);
}

void Insert_cardScript::canvas() {
    world().scenes().load("Reward_Collection");
}
