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

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error) {
    if (path.filename().empty()) return report(error, "cannot write", path, EISDIR);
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
    if (!write_all(fd.get(), bytes)) err = errno;
    // Without the sync the rename can reach the disk before the data does, and a power cut
    // then leaves an empty file where the old one was.
    else if (::fsync(fd.get()) != 0)
        err = errno;
    if (fd.close() != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return report(error, "cannot write", path, err);
    }

    // Make the rename itself durable. Failing here changes nothing the caller can act on:
    // the new content is in place either way.
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::string* error,
                                     std::size_t max_bytes) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        report(error, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        report(error, "cannot read", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        report(error, "cannot read", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
        if (error)
            *error = "cannot read " + path.string() + ": larger than " + std::to_string(max_bytes) +
                     " bytes";
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            report(error, "cannot read", path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow between the size check and the read.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
            if (error)
                *error = "cannot read " + path.string() + ": larger than " +
                         std::to_string(max_bytes) + " bytes";
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace engine
