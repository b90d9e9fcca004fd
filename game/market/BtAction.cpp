/*
 * Judges a press by comparing the button's tag with entry i of the machine's order. Both i and boo
 * are static, so the buttons act as one: a right press moves them all on to the next kind and
 * locks them all until boo is raised again.
 */
#include "game/market/BtAction.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/BtSpawn.h"
#include "game/market/StickerMiniController.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(BtAction)

int BtAction::i = 0;
bool BtAction::boo = true;

void BtAction::describe(engine::ClassBuilder<BtAction>& c) {
    c.field("SMC", &BtAction::SMC);
    c.field("StickerAnim", &BtAction::StickerAnim);
    c.field("CrossAnimation", &BtAction::CrossAnimation);
    c.field("btSpawn", &BtAction::btSpawn);
    c.operation("PlayAudioForThis", &BtAction::PlayAudioForThis);
    c.operation("SetBooTrue", &BtAction::SetBooTrue);
    c.operation("WaitForSecForBt", &BtAction::WaitForSecForBt);
}

void BtAction::start() {
    i = 0;
    boo = true;
}

void BtAction::PlayAudioForThis() {
    // After two right presses i is 2, and presses are ignored even when boo is true.
    if (!boo || i > 1) return;
    if (!market::tag_number(object().tag(), x))
        return market::report(*this, "BtAction", "tag \"" + object().tag() + "\" is not a kind");
    BtSpawn* machine = btSpawn.get();
    if (!machine) machine = object().get_component_in_parent<BtSpawn>();
    if (!machine) return market::report(*this, "BtAction", "no bill machine");
    machine->PlayBeep();
    const std::vector<int>& order = machine->array2();
    // With an order starting 3, 6, button 3 is right at first and 6 is wrong until i reaches 1.
    // The size test comes first to guard the index; an order that is too short makes the press
    // wrong.
    if (static_cast<std::size_t>(i) >= order.size() || x != order[static_cast<std::size_t>(i)]) {
        if (CrossAnimation) CrossAnimation->play("WrongOneScaleingForSubLevel");
        machine->PlayWrong();
        return;
    }
    // A wrong press has returned before this lock, so the child can try again at once.
    boo = false;
    machine->PlayCorrect(x - 1);
    if (StickerMiniController* stickers = SMC.get())
        stickers->SetTag(x - 1);
    else
        market::report(*this, "BtAction", "SMC is not set; no bill comes up");
    if (StickerAnim) StickerAnim->play("BillAnimeUpAndHide");
    machine->TurnOffTheAnimation();
    ++i;
}

void BtAction::WaitForSecForBt() {
    start_routine(wait_for_sec(), "WaitForSecForBt");
}

engine::Routine BtAction::wait_for_sec() {
    co_await engine::wait_seconds(3);
    boo = true;
}
