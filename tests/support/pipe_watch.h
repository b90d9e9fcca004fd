#pragma once
// Makes a test that blocks opening a pipe fail instead of hang: if the watch is not ended
// within ten seconds, whatever waits for a writer on the pipe gets one that writes nothing,
// and lets go.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace testing_support {

class PipeWatch {
  public:
    explicit PipeWatch(std::filesystem::path pipe)
        : watch_([this, pipe = std::move(pipe), done = ended_.get_future()] {
              if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
              waited_ = true;
              ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
          }) {}
    ~PipeWatch() { end(); }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether the watch had to let the pipe go.
    bool end() {
        if (watch_.joinable()) {
            ended_.set_value();
            watch_.join();
        }
        return waited_;
    }

  private:
    std::promise<void> ended_;
    bool waited_ = false;
    std::thread watch_;  // last: it starts once the rest is made
};

}  // namespace testing_support
