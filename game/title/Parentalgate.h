#pragma once
// The parental gate: a multiplication question with four answer buttons. A grown-up reads
// (and hears) "7 x 8", taps the product, and the gate lets them through: on the title to the
// grown-ups' panel, in the reward collection to the rating page, anywhere to the link that
// asked for the gate. Sits on the root object of its gate canvas; scenes copy the canvas
// from templates/parental_gate.json and set the gate's way on (Settings, scr_ettings, rateScr).
//
// The right answer is never on the first button, the three wrong ones lie near the product,
// and after any tap the buttons are dead until the next question is built. What passes and
// when it asks again (two right in a row, read before tapping, a pause after a wrong answer)
// is GateRules. A fresh question is built every time the gate opens (unless a pause after a
// wrong answer still runs), so a gate closed by its own success is never left without
// listeners. The gate lifts its canvas above every other canvas as it opens, so no panel
// that opened it can lie over it.
#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/title/gate_rules.h"

class scr_playButCn;
class scr_settings;
class ratebox;

class Parentalgate : public engine::Component {
    ENGINE_CLASS(Parentalgate)

  public:
    static int no1;
    static int no2;
    static int ans;
    static std::vector<int> randarr;

    engine::Ref<engine::Text> no1txt;
    engine::Ref<engine::Text> no2txt;
    engine::Ref<engine::Text> anstxt;
    std::vector<engine::Ref<engine::Object>> mans;
    engine::Ref<engine::Object> wrong;
    engine::Ref<scr_playButCn> Settings;
    engine::Ref<scr_settings> scr_ettings;
    engine::Ref<ratebox> rateScr;
    engine::Ref<engine::AudioSource> WrongAudio;
    int random = 0;
    // Says which of the questions in a row this is ("Question 1 of 2"), or that the next
    // question waits for the tapping to stop; may be unset.
    engine::Ref<engine::Text> stepTxt;

    // The spoken question: `askClip` ("What is"), the first factor, `timesClip`, the second
    // factor, played one after another on `QuestionAudio`. `numberClips` holds the spoken
    // numbers from 2 up: the clip of n is numberClips[n - 2].
    engine::Ref<engine::AudioSource> QuestionAudio;
    const engine::AudioClip* askClip = nullptr;
    const engine::AudioClip* timesClip = nullptr;
    std::vector<const engine::AudioClip*> numberClips;

    void multiplynos();
    void assignpopup(bool isanswer, int anser);
    void wrongpopup();
    void sucesspopup();
    // The gate's own close button: the same in every scene that copies the gate.
    void ParentGatewayClose();

    // The value shown on answer object i (for tests and the bot that plays the gate).
    int value_on(std::size_t i) const;
    const GateRules& rules() const { return rules_; }

    // Shows the gate for a way on of the caller's own (a link, quitting): a passed gate
    // runs `then` instead of the scene's own way on and closes. Closing forgets it.
    void open_for(std::function<void()> then);

    void on_enable() override;
    void on_disable() override;
    void update() override;

  private:
    engine::Routine enum_speakQuestion();
    void play_part(const engine::AudioClip* clip);
    void note_touch();
    void raise_above_other_canvases();

    GateRules rules_;
    std::function<void()> way_on_;
    std::uint64_t touch_frame_ = ~std::uint64_t{0};  // the frame whose press was noted
};
