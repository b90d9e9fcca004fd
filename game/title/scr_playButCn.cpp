/*
 * Opens and closes the grown-ups' info panel and swaps the two pages inside it. The way in starts
 * at parentGatewayPopup, which has scr_settings show the gate; after a pass Parentalgate calls
 * btn_info, which starts the panel's animation. Closing ends the pass, so the next visit needs the
 * gate again.
 */
#include "game/title/scr_playButCn.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/title/OutsideLinks.h"
#include "game/title/scr_settings.h"

ENGINE_REGISTER(scr_playButCn)

void scr_playButCn::describe(engine::ClassBuilder<scr_playButCn>& c) {
    c.field("Settings", &scr_playButCn::Settings);
    c.field("privacyPage", &scr_playButCn::privacyPage);
    c.field("cornerPage", &scr_playButCn::cornerPage);
    c.operation("btn_info", &scr_playButCn::btn_info);
    c.operation("fn_stopAnim", &scr_playButCn::fn_stopAnim);
    c.operation("goto_privacy", &scr_playButCn::goto_privacy);
    c.operation("parentGatewayPopup", &scr_playButCn::parentGatewayPopup);
    c.operation("btn_closeInfo", &scr_playButCn::btn_closeInfo);
    c.operation("btn_closePrivacy", &scr_playButCn::btn_closePrivacy);
}

void scr_playButCn::btn_info() {
    // Looked up by name, unlike the other methods, which use the animator on their own object;
    // renaming the panel would leave it shut without any message.
    engine::Object* info = world().find("Info Space");
    engine::Animator* a = info ? info->get_component<engine::Animator>() : nullptr;
    if (a) a->set_bool("play", true);
}

void scr_playButCn::fn_stopAnim() {
    if (auto* a = object().get_component<engine::Animator>()) a->set_bool("play", false);
}

void scr_playButCn::goto_privacy() {
    show_privacy(true);
}

void scr_playButCn::btn_closePrivacy() {
    show_privacy(false);
}

void scr_playButCn::show_privacy(bool shown) {
    if (engine::Object* page = privacyPage.get()) page->set_active(shown);
    if (engine::Object* corner = cornerPage.get()) corner->set_active(!shown);
}

void scr_playButCn::parentGatewayPopup() {
    if (scr_settings* s = Settings.get()) s->ParentGateway();
}

// The pass is revoked first, so it ends even when the object has no animator to play the closing.
void scr_playButCn::btn_closeInfo() {
    world().service<OutsideLinks>().revoke_pass();
    show_privacy(false);
    if (auto* a = object().get_component<engine::Animator>()) a->play("info_close");
}
