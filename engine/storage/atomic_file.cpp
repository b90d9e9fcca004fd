#include "engine/storage/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

bool report(std::string* error, std::string_view doing, const std::filesystem::path& path,
            int err) {
    if (error) *error = std::string(doing) + " " + path.string() + ": " + std::strerror(err);
    return false;
}

// Closes on every path out, keeping the first error.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name no other writer in this process or another one picks at the same moment.
std::filesystem::path temporary_beside(const std::filesystem::path& path, unsigned attempt) {
    static unsigned counter = 0;
    // Appended piece by piece: g++ 12 at -O3 raises a false -Wrestrict on "." + string.
    std::string name(1, '.');
    name += path.filename().string();
    name += ".tmp";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(++counter);
    name += '-';
    name += std::to_string(attempt);
    return path.parent_path() / name;
}

// The file a write must replace: `path` itself, or the end of its chain of links, so that a
// link the user made into another folder stays a link.
std::filesystem::path final_target(const std::filesystem::path& path, int& err) {
    std::filesystem::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::error_code ec;
        std::filesystem::path link = std::filesystem::read_symlink(current, ec);
        if (ec) {
            err = ec.value();
            return current;
        }
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    err = ELOOP;
    return current;
}

bool is_unfinished_write(const std::string& name) {
    // ".NAME.tmpPID-COUNTER-ATTEMPT", as temporary_beside makes them.
    if (name.size() < 2 || name[0] != '.') return false;
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return false;
    int dashes = 0;
    bool digit_before = false;
    for (std::size_t i = tmp + 4; i < name.size(); ++i) {
        if (name[i] >= '0' && name[i] <= '9') {
            digit_before = true;
        } else if (name[i] == '-' && digit_before) {
            ++dashes;
            digit_before = false;
        } else {
            return false;
        }
    }
    return dashes == 2 && digit_before;
}

FileWrittenListener file_written_listener = nullptr;

void tell_file_written() {
    if (file_written_listener) file_written_listener();
}

// Puts the folder's entries (a rename into or out of it) on the disk.
void sync_folder(const std::filesystem::path& folder) {
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

SaveStepHook save_step_hook = nullptr;

void step_done(const std::filesystem::path& file, SaveStep step) {
    if (save_step_hook) save_step_hook(file, step);
}

}  // namespace

void set_file_written_listener(FileWrittenListener listener) {
    file_written_listener = listener;
}

void set_save_step_hook(SaveStepHook hook) {
    save_step_hook = hook;
}

bool write_file_atomically(const std::filesystem::path& requested, std::string_view bytes,
                           std::string* error) {
    if (requested.filename().empty()) return report(error, "cannot write", requested, EISDIR);
    int link_error = 0;
    const std::filesystem::path path = final_target(requested, link_error);
    if (link_error != 0) return report(error, "cannot write", requested, link_error);
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return report(error, "cannot create the folder of", path, ec.value());
    }

    std::filesystem::path temp;
    int raw = -1;
    for (unsigned attempt = 0; attempt < 16 && raw < 0; ++attempt) {
        temp = temporary_beside(path, attempt);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) return report(error, "cannot write", path, errno);

    Fd fd(raw);
    int err = 0;
    // A file the player made private (0600) stays private.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        err = errno;
    if (err == 0 && !write_all(fd.get(), bytes)) err = errno;
    if (err == 0) step_done(path, SaveStep::written);
    // Without the sync the rename can reach the disk before the data does, and a power cut
    // then leaves an empty file where the old one was.
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    if (err == 0) step_done(path, SaveStep::synced);
    if (fd.close() != 0 && err == 0) err = errno;
    if (err == 0) step_done(path, SaveStep::closed);
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return report(error, "cannot write", path, err);
    }
    step_done(path, SaveStep::renamed);

    // Make the rename itself durable. Failing here changes nothing the caller can act on:
    // the new content is in place either way.
    sync_folder(folder);
    step_done(path, SaveStep::folder_synced);
    tell_file_written();
    return true;
}

std::optional<std::string> read_file(const std::filesystem::path& path, ReadError* error,
                                     std::size_t max_bytes) {
    const auto fail = [&](ReadFailure kind, std::string_view doing, std::string reason) {
        if (error) {
            error->kind = kind;
            error->doing = std::string(doing);
            error->text = std::string(doing) + " " + path.string() + ": " + reason;
            error->reason = std::move(reason);
        }
        return std::nullopt;
    };
    // Opened without waiting: a pipe in place of a save file would otherwise block here
    // until something writes into it, which is for ever.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        const int err = errno;
        return fail(err == ENOENT ? ReadFailure::absent : ReadFailure::unreadable, "cannot open",
                    std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(ReadFailure::unreadable, "cannot read", std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return fail(ReadFailure::not_a_file, "cannot read", "is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return fail(ReadFailure::not_a_file, "cannot read", "is not a regular file");
    const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes)
        return fail(ReadFailure::too_large, "cannot read", too_large);
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return fail(ReadFailure::unreadable, "cannot read", std::strerror(errno));
        }
        if (n == 0) break;
        // The file may grow between the size check and the read.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes)
            return fail(ReadFailure::too_large, "cannot read", too_large);
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::string* error,
                                     std::size_t max_bytes) {
    ReadError why;
    auto bytes = read_file(path, &why, max_bytes);
    if (!bytes && error) *error = why.text;
    return bytes;
}

std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& requested,
                                                std::string_view suffix, std::string* error) {
    // Through a link, the file itself moves: the link then leads to the next save.
    int link_error = 0;
    const std::filesystem::path path = final_target(requested, link_error);
    if (link_error != 0) {
        report(error, "cannot keep aside", requested, link_error);
        return std::nullopt;
    }
    constexpr int most_copies = 99;
    for (int copy = 1; copy <= most_copies; ++copy) {
        std::filesystem::path aside = path;
        aside += std::string(suffix);
        // Appended apart: g++ 12 at -O3 raises a false -Wrestrict on "-" + string.
        if (copy > 1) {
            aside += "-";
            aside += std::to_string(copy);
        }
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT) {
            report(error, "cannot keep aside", path, errno);
            return std::nullopt;
        }
        // Checked, then renamed: only one running game holds its data folder, so nothing
        // else makes the name in between.
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            report(error, "cannot keep aside", path, errno);
            return std::nullopt;
        }
        step_done(path, SaveStep::kept_aside);
        tell_file_written();
        return aside;
    }
    if (error)
        *error = "cannot keep aside " + path.string() + ": " + std::to_string(most_copies) +
                 " copies are kept aside already";
    return std::nullopt;
}

bool move_whole(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* error) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return report(error, "cannot move onto", to, EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0) return report(error, "cannot move", from, errno);
    step_done(to, SaveStep::renamed);
    sync_folder(to.parent_path());
    sync_folder(from.parent_path());
    step_done(to, SaveStep::folder_synced);
    tell_file_written();
    return true;
}

int remove_unfinished_writes(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!is_unfinished_write(entry.path().filename().string())) continue;
        if (entry.is_regular_file(ec) && std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
