/*
 * Opens links, vibrates, checks the network and forwards screen, quit and data folder requests to
 * the world and its backend. Links must pass is_openable_url before either the test opener or a
 * spawned xdg-open sees them. Each spawned process id goes into children_, and begin_frame
 * collects those that have ended so they do not stay behind as zombies. The process and interface
 * calls are compiled only for desktop POSIX systems.
 */
#include "engine/platform/platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#define MINIMART_DESKTOP_POSIX 1
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace engine {

Platform::~Platform() {
#ifdef MINIMART_DESKTOP_POSIX
    // WNOHANG keeps shutdown from waiting on an opener that is still running.
    for (int pid : children_) waitpid(pid, nullptr, WNOHANG);
#endif
}

void Platform::begin_frame() {
#ifdef MINIMART_DESKTOP_POSIX
    if (children_.empty()) return;
    // waitpid gives 0 while the child runs, its id once collected and -1 on an error; the last two
    // both drop the entry.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
#endif
}

bool Platform::is_openable_url(std::string_view url) {
    auto starts_with_nocase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    std::size_t rest;
    if (starts_with_nocase("https://"))
        rest = 8;
    else if (starts_with_nocase("http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    // Spaces and control characters have no place in a link and could confuse an opener.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void Platform::set_url_opener_for_tests(std::function<void(const std::string&)> opener) {
    url_opener_ = std::move(opener);
}

bool Platform::open_url(std::string_view url) {
    if (!is_openable_url(url)) {
        std::string shown(url.substr(0, 80));
        // Line breaks and other bytes below 0x20 become question marks, so the refused text stays
        // on one log line.
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20) c = '?';
        world().log().write("platform: refused to open \"" + shown +
                            "\": only http and https links open");
        return false;
    }
    std::string link(url);
    if (url_opener_) {
        url_opener_(link);
        return true;
    }
#ifdef MINIMART_DESKTOP_POSIX
    // The link is one argument of the opener; no shell ever sees it.
    char program[] = "xdg-open";
    char* argv[] = {program, link.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself; 0 says only that the child was started, not
    // that a page opened.
    int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (error != 0) {
        world().log().write("platform: could not start xdg-open (error " + std::to_string(error) +
                            ")");
        return false;
    }
    children_.push_back(pid);
    return true;
#else
    world().log().write("platform: no way to open links here");
    return false;
#endif
}

void Platform::vibrate() {
    world().backend().vibrate();
    world().log().write("platform: vibrate");
}

void Platform::set_network_reachable_for_tests(std::optional<bool> reachable) {
    reachable_override_ = reachable;
}

bool Platform::network_reachable() {
    if (reachable_override_) return *reachable_override_;
    double now = world().clock().real_time();
    // An answer from time 10.0 still serves at 10.9; at 11.0 the check runs again.
    if (reachable_cached_ && now - reachable_checked_at_ < 1.0) return *reachable_cached_;
    bool up = false;
#ifdef MINIMART_DESKTOP_POSIX
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
            // ifa_addr can be null for an interface without an address, so it is tested before
            // sa_family is read.
            if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
            int family = a->ifa_addr->sa_family;
            up = family == AF_INET || family == AF_INET6;
        }
        freeifaddrs(list);
    }
#else
    up = true;  // the browser or the phone knows better; assume a link and let requests fail
#endif
    reachable_cached_ = up;
    reachable_checked_at_ = now;
    return up;
}

void Platform::keep_screen_awake(bool on) {
    keep_awake_ = on;
    world().backend().keep_screen_awake(on);
}

Vec2 Platform::screen_size() const {
    return world().backend().screen_size();
}
void Platform::quit() {
    world().request_quit();
}
const std::filesystem::path& Platform::data_folder() const {
    return world().data_dir();
}

}  // namespace engine
