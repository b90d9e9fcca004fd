#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path folder, Log& log) : folder_(std::move(folder)) {
    const std::string where = "storage: [" + folder_.string() + "] ";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        log.write(where + "cannot create the data folder: " + ec.message() +
                  "; nothing will be saved");
        return;
    }
    // The lock goes with the process: a game killed mid-run leaves no stale lock behind.
    lock_fd_ = ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_fd_ < 0) {
        log.write(where + "cannot open its lock file: " + std::strerror(errno) +
                  "; nothing will be saved");
        return;
    }
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            log.write(where +
                      "in use by another running copy of the game; this copy saves "
                      "nothing, so that copy's saves stay whole");
            return;
        }
        // A file system without locks: nobody can be told apart, so save as before, but
        // leave any unfinished writes alone in case they are another copy's.
        log.write(where + "cannot be locked (" + std::strerror(err) +
                  "); saving without a guard against a second copy of the game");
        writable_ = true;
        return;
    }
    writable_ = true;
    if (const int removed = remove_unfinished_writes(folder_); removed > 0)
        log.write(where + "removed " + std::to_string(removed) +
                  " unfinished save file(s) left by an earlier run");
}

DataFolder::~DataFolder() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

}  // namespace engine
