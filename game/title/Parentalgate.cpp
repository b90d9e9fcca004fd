/*
 * Builds multiplication questions, judges the tapped answer and runs what lies behind the gate
 * once the rules report a pass. Enabling the object, or a due question in update, leads to
 * multiplynos, which gives the answer buttons their listeners; a listener calls assignpopup, which
 * gets an outcome from rules_ and schedules wrongpopup or sucesspopup. The rules see no input
 * themselves, so presses and new questions have to be reported to them with the current time.
 * Factors, product and answer values are static, so all gates share the last question built.
 */
#include "game/title/Parentalgate.h"

#include <algorithm>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/title/OutsideLinks.h"
#include "game/title/ratebox.h"
#include "game/title/scr_playButCn.h"
#include "game/title/scr_settings.h"

ENGINE_REGISTER(Parentalgate)

int Parentalgate::no1 = 0;
int Parentalgate::no2 = 0;
int Parentalgate::ans = 0;
std::vector<int> Parentalgate::randarr;

void Parentalgate::describe(engine::ClassBuilder<Parentalgate>& c) {
    c.field("no1txt", &Parentalgate::no1txt);
    c.field("no2txt", &Parentalgate::no2txt);
    c.field("anstxt", &Parentalgate::anstxt);
    c.field("mans", &Parentalgate::mans);
    c.field("wrong", &Parentalgate::wrong);
    c.field("Settings", &Parentalgate::Settings);
    c.field("scr_ettings", &Parentalgate::scr_ettings);
    c.field("rateScr", &Parentalgate::rateScr);
    c.field("WrongAudio", &Parentalgate::WrongAudio);
    c.field("random", &Parentalgate::random);
    c.field("stepTxt", &Parentalgate::stepTxt);
    c.field("QuestionAudio", &Parentalgate::QuestionAudio);
    c.field("askClip", &Parentalgate::askClip);
    c.field("timesClip", &Parentalgate::timesClip);
    c.field("numberClips", &Parentalgate::numberClips);
    c.operation("multiplynos", &Parentalgate::multiplynos);
    c.operation("wrongpopup", &Parentalgate::wrongpopup);
    c.operation("sucesspopup", &Parentalgate::sucesspopup);
    c.operation("ParentGatewayClose", &Parentalgate::ParentGatewayClose);
}

namespace {
// An answer object carries its button on child 0 and its label on child 1; when the object or
// component is missing the result is nullptr and callers skip that part.
engine::Button* button_of(const engine::Ref<engine::Object>& answer) {
    engine::Object* o = answer.get();
    engine::Object* first = o ? o->child(0) : nullptr;
    return first ? first->get_component<engine::Button>() : nullptr;
}
engine::Text* text_of(const engine::Ref<engine::Object>& answer) {
    engine::Object* o = answer.get();
    engine::Object* second = o ? o->child(1) : nullptr;
    return second ? second->get_component<engine::Text>() : nullptr;
}
void show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}
// After a wrong answer the next question waits for the tapping to stop; a grown-up is told
// so rather than left before dead buttons.
constexpr const char* wait_text = "A new question once the tapping stops";
constexpr const char* too_soon_text = "Too quick: read the question, then answer";
}  // namespace

// When the rules refuse the opening, no question is waiting and the answers stay dead; update
// builds the question once the pause has run out.
void Parentalgate::on_enable() {
    raise_above_other_canvases();
    if (rules_.opened(world().clock().time()))
        multiplynos();
    else
        show(stepTxt, wait_text);
}

// A gate closed without a pass must not run an old caller's action when it is next opened for the
// scene itself.
void Parentalgate::on_disable() {
    way_on_ = nullptr;
}

void Parentalgate::open_for(std::function<void()> then) {
    object().set_active(true);
    way_on_ = std::move(then);
}

// The gate's own order grows during the walk, so each canvas is compared with the value raised so
// far: starting at 5 among orders 7 and 3, the gate goes to 8 and stays there. An equal order
// counts as covering the gate.
void Parentalgate::raise_above_other_canvases() {
    engine::Canvas* own = object().get_component<engine::Canvas>();
    if (!own) return;
    // Inactive canvases too: a panel shown while the gate is up must not cover it either.
    for (engine::Canvas* canvas : world().find_components<engine::Canvas>(true))
        if (canvas != own && canvas->sorting_order >= own->sorting_order)
            own->sorting_order = canvas->sorting_order + 1;
}

// Reports one press per frame at most, because assignpopup and update can both see the same press.
// A second report at the same time would measure a calm of 0 seconds in place of the real wait.
void Parentalgate::note_touch() {
    const std::uint64_t frame = world().clock().frame_count();
    if (frame == touch_frame_) return;
    touch_frame_ = frame;
    rules_.touched(world().clock().time());
}

// The press is noted before the due check, so a tap in the frame where the pause would end starts
// the pause again. After a first wrong answer at 20.0 s, a tap at 21.5 s moves the next question
// from 22.0 s to 23.5 s.
void Parentalgate::update() {
    if (world().input().gesture().went_down()) note_touch();
    if (rules_.question_due(world().clock().time())) multiplynos();
}

void Parentalgate::multiplynos() {
    randarr.clear();
    if (engine::Object* w = wrong.get()) w->set_active(false);
    engine::Random& rng = world().random();
    no1 = rng.range(2, 9);
    no2 = rng.range(2, 9);
    ans = no1 * no2;
    random = rng.range(1, 4);
    // Wrong values are drawn from a band of 5 around the product, cut off at 1 so that no zero or
    // negative number shows: 2 x 2 gives the bounds 1 and 9, 7 x 8 gives 51 and 61.
    const int low = std::max(1, ans - 5);
    const int high = std::max(1, ans + 5);
    for (std::size_t i = 0; i < mans.size(); ++i) {
        const bool right = static_cast<int>(i) == random;
        int value = ans;
        if (!right) {
            // The product is checked apart from randarr because the right button may come later in
            // the loop, when its value is not in the list yet.
            do {
                value = rng.range(low, high);
            } while (value == ans ||
                     std::find(randarr.begin(), randarr.end(), value) != randarr.end());
        }
        if (engine::Button* b = button_of(mans[i])) {
            // A gate reopened before an answer still has the old listeners; left in place, one tap
            // would call assignpopup for both questions.
            b->remove_all_listeners();
            b->add_listener([this, right, value] { assignpopup(right, value); });
        }
        // Stored even when the object has no button or label, so that randarr[i] keeps matching
        // mans[i] for value_on.
        randarr.push_back(value);
        if (engine::Text* t = text_of(mans[i])) t->text = std::to_string(value);
    }
    show(no1txt, std::to_string(no1));
    show(no2txt, std::to_string(no2));
    show(anstxt, "");
    show(stepTxt, "Question " + std::to_string(rules_.rights_in_a_row() + 1) + " of " +
                      std::to_string(GateRules::rights_to_pass));
    // Until this call the rules ignore answers; it also starts the calm that an answer needs
    // before it counts.
    rules_.asked(world().clock().time());
    if (object().active_in_hierarchy()) {
        stop_routine("enum_speakQuestion");
        start_routine(enum_speakQuestion(), "enum_speakQuestion");
    }
}

// Returns 0 for an index outside the current question; shown values start at 1, so 0 cannot be
// mistaken for one.
int Parentalgate::value_on(std::size_t i) const {
    return i < randarr.size() ? randarr[i] : 0;
}

// Both arguments were captured when the question was built; the comparison with ans also turns
// down a tap whose product has since been replaced by another. For a question asked at 10.0 s, a
// first press at 11.0 s has 1.0 s of calm and is too soon, while one at 12.0 s is read in time.
void Parentalgate::assignpopup(bool isanswer, int anser) {
    show(anstxt, std::to_string(anser));
    // A quick tap's press and release arrive in one frame, before this frame's update.
    if (world().input().gesture().went_down()) note_touch();
    const GateRules::Outcome outcome =
        rules_.answered(world().clock().time(), isanswer && anser == ans);
    switch (outcome) {
        case GateRules::Outcome::passed:
            // After a pass question_due stays false, so the following question comes from the
            // multiplynos call that sucesspopup schedules.
            invoke("sucesspopup", 0.3f);
            break;
        case GateRules::Outcome::wrong:
        case GateRules::Outcome::too_soon:
            show(stepTxt, outcome == GateRules::Outcome::wrong ? wait_text : too_soon_text);
            invoke("wrongpopup", 0.2f);
            break;
        case GateRules::Outcome::one_more:  // the next question comes in update
        case GateRules::Outcome::ignored:
            break;
    }
    // This runs inside one of these listeners: the button walks a copy of its list.
    for (auto& answer : mans)
        if (engine::Button* b = button_of(answer)) b->remove_all_listeners();
}

void Parentalgate::wrongpopup() {
    if (engine::Object* w = wrong.get()) w->set_active(true);
    if (engine::AudioSource* audio = WrongAudio.get()) audio->play();
    world().service<engine::Platform>().vibrate();
}

void Parentalgate::sucesspopup() {
    world().service<OutsideLinks>().grant_pass();
    // A caller's own way on (a link, quitting) goes first; the scene's own way on is for a
    // gate that was opened for itself.
    if (way_on_) {
        // Moved into a local first: if the action closes the gate, on_disable clears way_on_,
        // which would otherwise destroy the function while it runs.
        std::function<void()> then = std::move(way_on_);
        way_on_ = nullptr;
        then();
        invoke("multiplynos", 0.1f);
        object().set_active(false);
        return;
    }
    const std::string& scene = world().scenes().active_scene_name();
    if (scene == "Reward_Collection") {
        // The pass granted above has to come first: without a fresh one, Ratenow would show the
        // box's gate again in place of the rating page.
        if (ratebox* box = rateScr.get()) box->Ratenow();
        invoke("multiplynos", 0.1f);
        if (ratebox* box = rateScr.get()) box->ParentGatewayClose();
    } else if (scene == "0_PlayGameScene") {
        if (scr_playButCn* buttons = Settings.get()) buttons->btn_info();
        invoke("multiplynos", 0.1f);
        if (scr_settings* settings = scr_ettings.get()) settings->ParentGatewayClose();
    } else {
        invoke("multiplynos", 0.1f);
    }
}

void Parentalgate::ParentGatewayClose() {
    object().set_active(false);
}

void Parentalgate::play_part(const engine::AudioClip* clip) {
    engine::AudioSource* voice = QuestionAudio.get();
    if (!voice || !clip) return;
    voice->clip = clip;
    voice->play();
}

// The clips are picked before the first wait, so the routine keeps to one question. A factor of 7
// uses numberClips[5]; a factor beyond the list gives nullptr, which play_part skips.
engine::Routine Parentalgate::enum_speakQuestion() {
    const engine::AudioClip* number1 =
        no1 - 2 < static_cast<int>(numberClips.size()) ? numberClips[no1 - 2] : nullptr;
    const engine::AudioClip* number2 =
        no2 - 2 < static_cast<int>(numberClips.size()) ? numberClips[no2 - 2] : nullptr;
    for (const engine::AudioClip* part : {askClip, number1, timesClip, number2}) {
        play_part(part);
        // Each part waits for the one before to finish, however long the clip turned out.
        co_await engine::next_frame();
        while (QuestionAudio.get() && QuestionAudio->is_playing()) co_await engine::next_frame();
        co_await engine::wait_seconds(0.08f);
    }
}
