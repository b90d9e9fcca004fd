#pragma once
// The platform around the game: links, vibration, network, the screen, quitting and the
// data folder.
//
//   auto& platform = world.service<engine::Platform>();
//   platform.open_url("https://example.org/help");
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Platform : public Service {
  public:
    explicit Platform(World& world) : Service(world) {}
    ServiceOrder order() const override { return ServiceOrder::platform; }
    ~Platform() override;
    // Collects finished opener processes.
    void begin_frame() override;

    // Opens an http or https link in the desktop's browser. Anything else (file:, javascript:,
    // a bare word, control characters) is refused with a log line and false. The link goes
    // to the opener as one argument, never through a shell.
    bool open_url(std::string_view url);
    static bool is_openable_url(std::string_view url);
    // Tests: receive the links instead of starting the opener. Empty: start it again.
    void set_url_opener_for_tests(std::function<void(const std::string&)> opener);

    // Vibrates where the device can; on desktop it is logged as "platform: vibrate".
    void vibrate();

    // Whether a network interface other than loopback is up (checked at most once a second),
    // unless tests have fixed the answer.
    bool network_reachable();
    void set_network_reachable_for_tests(std::optional<bool> reachable);

    void keep_screen_awake(bool on);
    bool screen_kept_awake() const { return keep_awake_; }
    Vec2 screen_size() const;
    void quit();
    const std::filesystem::path& data_folder() const;

  private:
    std::function<void(const std::string&)> url_opener_;
    std::optional<bool> reachable_override_;
    std::optional<bool> reachable_cached_;
    double reachable_checked_at_ = 0;
    bool keep_awake_ = false;
    std::vector<int> children_;  // opener processes not yet collected
};

}  // namespace engine
