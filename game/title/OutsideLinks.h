#pragma once
// Every way out of the game: the store pages (the privacy policy is a page inside the game,
// not a link). The links are settings in one content file, links.json ({"store_rating":
// "https://...", ...}); a link that is missing, empty, not http/https or a stand-in address
// (example.org) counts as unset, and its button is hidden.
//
// A link opens only right after a grown-up has answered the parental gate: the gate grants a
// pass that lasts a short while, until the grown-ups' panel closes or the scene changes.
// Without a fresh pass, asking for a link shows the scene's gate instead, and the link opens
// when the gate is answered.
//
//   auto& links = world.service<OutsideLinks>();
//   links.open_after_gate(OutsideLinks::store_rating);
#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

class OutsideLinks : public engine::Service {
  public:
    static constexpr const char* store_rating = "store_rating";
    static constexpr const char* store_page_ios = "store_page_ios";
    static constexpr const char* file = "links.json";
    // How long a passed gate keeps links open, in seconds of real time.
    static constexpr double pass_seconds = 120;

    explicit OutsideLinks(engine::World& world);
    void scene_changed() override { revoke_pass(); }

    // The link, or "" when unset.
    const std::string& link(std::string_view key) const;
    bool has_link(std::string_view key) const { return !link(key).empty(); }
    // The real content ships no store links yet; tests set one to reach what it unlocks.
    void set_link_for_tests(const std::string& key, const std::string& url) { links_[key] = url; }

    void grant_pass();
    void revoke_pass();
    bool pass_is_fresh() const;

    // Opens the link if the gate was just answered; otherwise shows the scene's gate (a
    // Parentalgate on the root of its canvas), whose success opens it. False when nothing
    // opened now.
    bool open_after_gate(std::string_view key);

  private:
    bool open_now(const std::string& key);
    std::map<std::string, std::string, std::less<>> links_;
    double pass_until_ = -1;
};
