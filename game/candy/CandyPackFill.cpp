/*
 * Pours one jar's sweets into the pack, once. Pour finds the open jar's index, uses it to pick the
 * matching entry of each picture list, starts the filling animation and, if a voice is set, a
 * delayed routine that looks for a sibling pack still unpoured.
 */
#include "game/candy/CandyPackFill.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(CandyPackFill)

void CandyPackFill::describe(engine::ClassBuilder<CandyPackFill>& c) {
    c.field("jars", &CandyPackFill::jars);
    c.field("fullPictures", &CandyPackFill::fullPictures);
    c.field("sweets", &CandyPackFill::sweets);
    c.field("full", &CandyPackFill::full);
    c.field("pour", &CandyPackFill::pour);
    c.field("fill", &CandyPackFill::fill);
    c.field("goodPictures", &CandyPackFill::goodPictures);
    c.field("cartPictures", &CandyPackFill::cartPictures);
    c.field("good", &CandyPackFill::good);
    c.field("counter", &CandyPackFill::counter);
    c.field("nextVoice", &CandyPackFill::nextVoice);
    c.field("nextVoiceDelay", &CandyPackFill::nextVoiceDelay);
    c.operation("Pour", &CandyPackFill::Pour);
}

void CandyPackFill::Pour() {
    if (poured_) return;
    // The list's size stands for no open jar. The loop does not break, so with jars 0 and 2
    // active, 2 wins.
    std::size_t open = jars.size();
    for (std::size_t k = 0; k < jars.size(); ++k)
        if (jars[k] && jars[k]->active_in_hierarchy()) open = k;
    if (open == jars.size()) {
        world().log().write("candy: pack \"" + object().name() + "\" has no open jar to pour from");
        return;
    }
    // Set only after a jar is found, so a failed attempt can be repeated.
    poured_ = true;
    // A list too short for the index leaves its picture as it was.
    if (open < fullPictures.size() && full) full->sprite = fullPictures[open];
    if (open < sweets.size() && pour) pour->sprite = sweets[open];
    if (open < goodPictures.size() && good) good->sprite = goodPictures[open];
    if (open < cartPictures.size() && counter) counter->sprCandy = cartPictures[open];
    // The jar's own hint has done its job.
    if (engine::Object* hint = jars[open]->find_child("hint")) hint->set_active(false);
    if (fill) fill->SetOnlyOnePathActive(true);

    if (nextVoice) start_routine(name_the_other_jar(), "name_the_other_jar");
}

engine::Routine CandyPackFill::name_the_other_jar() {
    co_await engine::wait_seconds(nextVoiceDelay);
    // The siblings are looked up after the wait, so a pack poured meanwhile is not announced.
    if (!object().parent() || !nextVoice) co_return;
    for (const auto& sibling : object().parent()->children())
        if (auto* other = sibling->get_component<CandyPackFill>(); other && !other->poured_) {
            nextVoice->play();
            co_return;
        }
}
