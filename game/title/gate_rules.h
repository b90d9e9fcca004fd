#pragma once
// When the parental gate takes an answer, and when it asks again: the part of the gate that
// tells a reading grown-up from a child tapping at random. Plain time-stamped events and no
// world, so a test can tap at it for hours of game time in a moment.
//
// - Two right answers in a row pass, each to a question of its own.
// - An answer counts only after `read_seconds` of calm: its question up that long and the
//   screen untouched. The question takes longer than that to be spoken; a child hammering
//   the screen never waits that long, so every such tap is a wrong answer.
// - After a wrong answer the next question waits for a pause in the tapping: `first_pause`
//   seconds without a touch, doubled with each wrong answer since the last pass (up to
//   `longest_pause`). Every touch starts the wait again, so mashing keeps the gate shut.
//   The count of wrong answers outlives closing and opening the gate.
//
//   GateRules rules;
//   rules.opened(now);                        // a question is up
//   rules.touched(now);                       // every press on the screen
//   switch (rules.answered(now, right)) ...   // a tap on an answer
//   if (rules.question_due(now)) { ask(); rules.asked(now); }
#include <cstdint>

class GateRules {
  public:
    static constexpr int rights_to_pass = 2;
    static constexpr double read_seconds = 1.5;
    static constexpr double next_after_right = 0.3;
    static constexpr double first_pause = 2;
    static constexpr double longest_pause = 16;

    enum class Outcome : std::uint8_t {
        ignored,   // no question waits: the tap counts for nothing
        one_more,  // right, and another question follows
        passed,    // right again: the grown-up is through
        wrong,     // a wrong answer
        too_soon,  // counted as wrong: tapped before the question could be read
    };

    // The gate shows. A fresh question is up unless a pause after a wrong answer still runs
    // (then false: the question comes when question_due says so).
    bool opened(double now);
    void touched(double now);
    Outcome answered(double now, bool right);
    // A new question should be built now (after a right answer, or after the pause).
    bool question_due(double now) const;
    void asked(double now);

    bool waiting_for_answer() const { return waiting_; }
    int rights_in_a_row() const { return rights_; }
    // The calm the next question needs after the last wrong answer.
    double pause() const;

  private:
    bool waiting_ = false;
    bool touched_since_asked_ = false;
    int rights_ = 0;
    int wrongs_ = 0;
    double asked_at_ = 0;
    double last_touch_ = -1e9;
    double calm_before_touch_ = 0;  // how long the screen lay still before the last touch
    double resolved_at_ = 0;        // when the last answer was taken
    bool after_wrong_ = false;      // the last answer was wrong and no question came since
};
