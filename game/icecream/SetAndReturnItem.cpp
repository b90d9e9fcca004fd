/*
 * Keeps the choices and folder that step pictures and option buttons read in their awake, so a
 * binding must set these values before it activates the object that reads them. SetValue and
 * SetValueOthers write HL_1 and HL_2, and IceFlav also copies HL_2 into HL_1 once it has run. The
 * star and expression sounds share one audio source, so each new sound replaces the clip of the
 * last. SetThisStuffActiveToGoBack closes the visit: it passes the packed picture to the cart,
 * starts the way back, then hides the `nogo` objects.
 */
#include "game/icecream/SetAndReturnItem.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/DepartmentListFill.h"
#include "game/common/sprite_folder.h"
#include "game/department/department_kit.h"

ENGINE_REGISTER(SetAndReturnItem)

void SetAndReturnItem::describe(engine::ClassBuilder<SetAndReturnItem>& c) {
    c.field("SpritePath", &SetAndReturnItem::SpritePath);
    c.field("LevelName", &SetAndReturnItem::LevelName);
    c.field("checkMark", &SetAndReturnItem::checkMark);
    c.field("audioClipForStarFx", &SetAndReturnItem::audioClipForStarFx);
    c.field("audioClipForExpression", &SetAndReturnItem::audioClipForExpression);
    c.field("gogogo", &SetAndReturnItem::gogogo);
    c.field("nogo", &SetAndReturnItem::nogo);
    c.field("animeStar", &SetAndReturnItem::animeStar);
    c.field("partyPop", &SetAndReturnItem::partyPop);
    c.operation("SetValue", &SetAndReturnItem::SetValue);
    c.operation("SetValueOthers", &SetAndReturnItem::SetValueOthers);
    c.operation("SetSpritePath", &SetAndReturnItem::SetSpritePath);
    c.operation("setActiveWhenDone", &SetAndReturnItem::setActiveWhenDone);
    c.operation("PlayStar", &SetAndReturnItem::PlayStar);
    c.operation("PlayAudio__Expression", &SetAndReturnItem::PlayAudio__Expression);
    c.operation("_PartyPop", &SetAndReturnItem::_PartyPop);
    c.operation("SetThisStuffActiveToGoBack", &SetAndReturnItem::SetThisStuffActiveToGoBack);
}

void SetAndReturnItem::awake() {
    // Loaded once from the folder set at that moment; a later SetSpritePath does not refresh this
    // list, and the step pictures load their own.
    if (!SpritePath.empty()) _sprites = game::load_sprite_folder(world(), SpritePath);
}

void SetAndReturnItem::start() {
    // Choices made before start are lost here, so bindings can count on them only afterwards.
    HL_1 = 0;
    HL_2 = 0;
    i = 0;
    audioPlay = object().get_component<engine::AudioSource>();
    // Without an "aud_pack" object the reference stays unset, and the cart later gets a null clip.
    if (engine::Object* pack_sound = world().find("aud_pack"))
        aud_pack = pack_sound->get_component<engine::AudioSource>();
    DepartmentListFill::fill(world(), LevelName);
}

void SetAndReturnItem::setActiveWhenDone() {
    if (checkMark) checkMark->set_active(true);
}

void SetAndReturnItem::PlayStar() {
    // The animation plays before the index is checked, so a star still shows when the sounds have
    // run out.
    if (animeStar) animeStar->play("StarFX");
    // With two clips the first two calls use 0 and 1; the third logs and returns, leaving `i` at
    // 2.
    if (i < 0 || i >= static_cast<int>(audioClipForStarFx.size())) {
        world().log().write("icecream: PlayStar: no star sound " + std::to_string(i) + " (" +
                            std::to_string(audioClipForStarFx.size()) + " in the list)");
        return;
    }
    if (audioPlay) {
        audioPlay->clip = audioClipForStarFx[static_cast<std::size_t>(i)];
        audioPlay->play();
    }
    // Counts on even without an audio source, so the index follows the stars earned and not the
    // sounds heard.
    ++i;
}

void SetAndReturnItem::PlayAudio__Expression() {
    // The empty list must be ruled out first, since the pick below needs at least one clip to
    // index.
    if (audioClipForExpression.empty() || !audioPlay) return;
    // Indexing relies on the upper end being left out: four clips must give 0 to 3.
    const int pick = world().random().range(0, static_cast<int>(audioClipForExpression.size()));
    audioPlay->clip = audioClipForExpression[static_cast<std::size_t>(pick)];
    audioPlay->play();
}

void SetAndReturnItem::_PartyPop() {
    if (partyPop) partyPop->set_active(true);
    department::celebrate(world());
}

void SetAndReturnItem::SetThisStuffActiveToGoBack() {
    // Stays null when "pack", its renderer or its sprite is missing; that is logged, yet the cart
    // call and the way back still go ahead.
    const engine::Sprite* packed = nullptr;
    if (engine::Object* pack = world().find("pack"))
        if (auto* r = pack->get_component<engine::SpriteRenderer>()) packed = r->sprite;
    if (!packed) world().log().write("icecream: no \"pack\" picture to put into the cart");
    fn_passToCart(packed, aud_pack ? aud_pack->clip : nullptr, 0.2f);
    department::leave_for_floor(world(), gogogo.get(), LevelName);
    for (auto& o : nogo)
        if (o) o->set_active(false);
}

void SetAndReturnItem::fn_passToCart(const engine::Sprite* spr, const engine::AudioClip* aud,
                                     float size) {
    // The cart call takes the size before the clip, the reverse of this method's own order.
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}
