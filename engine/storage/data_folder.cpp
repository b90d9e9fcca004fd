#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

namespace {

// Whether a new file can be made in `folder`: a lock file left by an earlier run opens even
// in a folder made read-only since, or on a disk without a free inode, where every save
// would then fail. 0, or the errno of the failure.
int try_making_a_file(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / (".probe" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? 0 : errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

}  // namespace

std::string DataFolder::cannot_make_a_file(int err) {
    std::string words = "cannot make a file in it: ";
    words += std::strerror(err);
    if (err == ENOSPC) words += " (the disk is full or has no room left for new files)";
    if (err == EROFS || err == EACCES || err == EPERM) words += " (the folder is read-only)";
    return words;
}

DataFolder::DataFolder(std::filesystem::path folder, Log& log, std::string why_here)
    : folder_(std::move(folder)) {
    const std::string where = "storage: [" + folder_.string() + "] ";
    const std::string because = why_here.empty() ? "" : " (" + why_here + ")";
    const auto unusable = [&](std::string reason) {
        unusable_reason_ = std::move(reason);
        log.write(where + unusable_reason_ + because + "; nothing will be saved this run");
    };
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        unusable("cannot create the data folder: " + ec.message());
        return;
    }
    // The lock goes with the process: a game killed mid-run leaves no stale lock behind.
    lock_fd_ = ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_fd_ < 0) {
        const int err = errno;
        if (err == EROFS || err == EACCES || err == ENOSPC || err == EPERM || err == EDQUOT)
            unusable(cannot_make_a_file(err));
        else
            unusable(std::string("cannot open its lock file .lock: ") + std::strerror(err));
        return;
    }
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            unusable_reason_ = "in use by another running copy of the game";
            log.write(where + unusable_reason_ +
                      "; this copy saves nothing, so that copy's saves stay whole");
            return;
        }
        // A file system without locks: nobody can be told apart, so save as before, but
        // leave any unfinished writes alone in case they are another copy's.
        log.write(where + "cannot be locked (" + std::strerror(err) +
                  "); saving without a guard against a second copy of the game");
        if (const int probe = try_making_a_file(folder_); probe != 0)
            unusable(cannot_make_a_file(probe));
        return;
    }
    if (const int probe = try_making_a_file(folder_); probe != 0) {
        unusable(cannot_make_a_file(probe));
        return;
    }
    if (const int removed = remove_unfinished_writes(folder_); removed > 0)
        log.write(where + "removed " + std::to_string(removed) +
                  " unfinished save file(s) left by an earlier run");
}

DataFolder::~DataFolder() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

}  // namespace engine
