/*
 * Decides at start whether the link panel is shown, then serves its buttons. The shared flag
 * datamanager::SelfAdsShown limits the offer to one, whichever panel takes it first.
 */
#include "game/rewards/selfAds.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/title/OutsideLinks.h"
#include "game/title/datamanager.h"

ENGINE_REGISTER(selfAds)

void selfAds::describe(engine::ClassBuilder<selfAds>& c) {
    c.field("URLs", &selfAds::URLs);
    c.field("parentAd", &selfAds::parentAd);
    c.operation("gotURL", &selfAds::gotURL);
    c.operation("btn_close", &selfAds::btn_close);
}

void selfAds::start() {
    auto& links = world().service<OutsideLinks>();
    const bool any_link = std::any_of(URLs.begin(), URLs.end(),
                                      [&](const std::string& key) { return links.has_link(key); });
    bool show = false;
    // The flag is taken only by a panel that has a link to show, so one without links does not use
    // up the offer for another.
    if (any_link && !datamanager::SelfAdsShown) {
        datamanager::SelfAdsShown = true;
        show = true;
    }
    if (engine::Object* panel = parentAd.get()) panel->set_active(show);
}

void selfAds::gotURL(int index) {
    // The index comes from outside, so one beyond the list is logged and opens nothing; with two
    // links only 0 and 1 pass.
    if (index < 0 || index >= static_cast<int>(URLs.size())) {
        world().log().write("reward: no link " + std::to_string(index) + " on \"" +
                            object().name() + "\"");
        return;
    }
    world().service<OutsideLinks>().open_after_gate(URLs[static_cast<std::size_t>(index)]);
}

void selfAds::btn_close() {
    if (engine::Object* panel = parentAd.get()) panel->set_active(false);
}
