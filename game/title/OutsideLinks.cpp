/*
 * Reads the outside links once, when the service is created, and opens one only after the parental
 * gate is answered. The constructor keeps just the entries that pass its checks, so a key absent
 * from `links_` means unset everywhere else. open_after_gate() opens at once while a pass is fresh
 * and otherwise hands the gate a callback; both ways end in open_now().
 */
#include "game/title/OutsideLinks.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/title/Parentalgate.h"

namespace {
// The addresses kept for examples (example.com, .net, .org and their subdomains): a link
// file that still holds one was never filled in, and its button must not lead there.
bool is_stand_in(const std::string& url) {
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return false;
    // For an https address `start` is 5 and the host begins at 8. With nothing after the host,
    // find_first_of() gives npos, the count stays huge and substr() stops at the end of the
    // string.
    std::string host = url.substr(start + 3, url.find_first_of("/?#:", start + 3) - start - 3);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string domain : {"example.com", "example.net", "example.org"})
        if (host == domain || host.ends_with("." + domain)) return true;
    return false;
}
}  // namespace

OutsideLinks::OutsideLinks(engine::World& world) : Service(world) {
    std::string error;
    auto text = world.assets().read_text(file, &error);
    if (!text) {
        world.log().write(std::string("links: [") + file + "] " + error + "; every link is unset");
        return;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, broken JSON parses to a discarded value, which is no object
    // either, so one check covers both cases.
    if (!json.is_object()) {
        world.log().write(std::string("links: [") + file +
                          "] not a JSON object; every link is unset");
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (key == "comment" || !value.is_string()) continue;
        const std::string url = value.get<std::string>();
        if (url.empty()) continue;
        if (!engine::Platform::is_openable_url(url)) {
            world.log().write(std::string("links: [") + file + "] \"" + key +
                              "\" is not an http or https link; left unset");
            continue;
        }
        if (is_stand_in(url)) {
            world.log().write(std::string("links: [") + file + "] \"" + key +
                              "\" is a stand-in address (" + url + "); left unset");
            continue;
        }
        links_[key] = url;
    }
}

const std::string& OutsideLinks::link(std::string_view key) const {
    // Callers get a reference, so the unset case needs a string that outlives the call.
    static const std::string none;
    auto it = links_.find(key);
    return it == links_.end() ? none : it->second;
}

void OutsideLinks::grant_pass() {
    // A pass granted at 100 lasts up to and including 220; another grant starts the time again
    // rather than adding to it.
    pass_until_ = world().clock().real_time() + pass_seconds;
}

void OutsideLinks::revoke_pass() {
    pass_until_ = -1;
}

bool OutsideLinks::pass_is_fresh() const {
    return world().clock().real_time() <= pass_until_;
}

bool OutsideLinks::open_now(const std::string& key) {
    const std::string& url = link(key);
    if (url.empty()) {
        world().log().write("links: \"" + key + "\" is unset; nothing opened");
        return false;
    }
    return world().service<engine::Platform>().open_url(url);
}

bool OutsideLinks::open_after_gate(std::string_view key) {
    if (pass_is_fresh()) return open_now(std::string(key));
    // Checked before the gate, so that nobody answers it for an unset link.
    if (!has_link(key)) {
        world().log().write("links: \"" + std::string(key) + "\" is unset; nothing opened");
        return false;
    }
    Parentalgate* gate = world().find_component<Parentalgate>(true);
    if (!gate) {
        world().log().write("links: \"" + std::string(key) +
                            "\" refused: this scene has no parental gate");
        return false;
    }
    // The key is copied because the view may no longer be valid when the gate is answered.
    gate->open_for([this, wanted = std::string(key)] { open_now(wanted); });
    return false;
}
