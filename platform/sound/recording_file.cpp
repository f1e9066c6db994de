#include "platform/sound/recording_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

constexpr std::size_t kCopyBlock = 64 * 1024;
constexpr std::string_view kCopySuffix = ".part";

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

bool write_at(int fd, std::string_view bytes, std::int64_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

bool copy_range(int from, std::int64_t from_offset, int to, std::int64_t to_offset, std::int64_t count) {
  std::vector<char> block(kCopyBlock);
  while (count > 0) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyBlock));
    const ssize_t n = ::pread(from, block.data(), want, static_cast<off_t>(from_offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    if (!write_at(to, std::string_view(block.data(), static_cast<std::size_t>(n)), to_offset)) return false;
    from_offset += n;
    to_offset += n;
    count -= n;
  }
  return true;
}

bool same_file(int fd, const std::string& path) {
  struct stat open_one{};
  struct stat named{};
  return ::fstat(fd, &open_one) == 0 && ::stat(path.c_str(), &named) == 0 && open_one.st_dev == named.st_dev &&
         open_one.st_ino == named.st_ino;
}

// Every signal that can be held off is, while it lives: the calls in between happen together.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    ::sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

struct RecordingFile::State {
  std::string path;
  std::string what;
  std::unique_ptr<RecordingLayout> layout;
  Publish publish;
  std::string folder;
  bool direct = false;  // written in place: not a regular file, or one in a folder that may not be written
  bool regular_in_place = false;  // a regular file written in place, cut to its size when finished
  std::optional<mode_t> kept_mode;  // the permissions of the file replaced, which its copies keep
  bool finished = false;
  Descriptor file;      // the file recorded into
  Descriptor retired;   // the one it replaces, held (and locked) until it is replaced
  std::string file_name;  // its own name while it has one that is not `path` (no unnamed files)
  std::int64_t head_bytes = 0;
  std::int64_t body = 0;
  std::int64_t room = 0;  // body and spare room together

  std::int64_t spare() const { return room - body; }

  std::int64_t first_room() const {
    std::int64_t spare_room = layout->spare_after(0);
    while (!layout->fits(spare_room)) ++spare_room;
    return spare_room;
  }

  [[noreturn]] void fail(int number, const std::string& doing) const {
    const int reason = errno;
    throw RunTimeError(number, doing + " the " + what + " \"" + path + "\": " + std::strerror(reason));
  }
  [[noreturn]] void write_failed() const { fail(error::kWriteFailed, "Cannot write"); }

  // The bytes from the end of the body to the end of the file, for `spare` bytes of room.
  std::string tail(std::int64_t spare_room) const {
    std::string bytes = layout->filler_head(spare_room);
    bytes.resize(static_cast<std::size_t>(spare_room), '\0');
    return bytes + layout->end();
  }

  // A file for the recording that no other program sees yet: without a name where the
  // system allows, else under a name of its own beside the recording.
  std::pair<Descriptor, std::string> new_file() const {
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (fd) return {std::move(fd), ""};
    for (int attempt = 0;; ++attempt) {
      const std::string name = hidden_name(attempt);
      Descriptor named(::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666));
      if (named) return {std::move(named), name};
      if (errno != EEXIST) fail(error::kCannotCreate, "Cannot create");
    }
  }

  std::string hidden_name(int attempt) const {
    const std::filesystem::path target(path);
    return (std::filesystem::path(folder) / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                                             "-" + std::to_string(attempt) + std::string(kCopySuffix)))
        .string();
  }

  // Removes the copies of this file that a killed program left under a name of their own
  // (see hidden_name): those whose process is gone.
  void remove_left_copies() const {
    const std::string prefix = "." + std::filesystem::path(path).filename().string() + ".";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(prefix) || !name.ends_with(kCopySuffix)) continue;
      const std::string owner = name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
      pid_t pid = 0;
      const auto [end, error] = std::from_chars(owner.data(), owner.data() + owner.size(), pid);
      if (owner.empty() || error != std::errc() || end != owner.data() + owner.size() || pid <= 0) continue;
      if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
    }
  }

  // Writes the whole file anew, with `new_room` of room and `more` added to the body.
  void rewrite(std::string_view more, std::int64_t new_room) {
    if (new_room > layout->largest_room()) {
      errno = EFBIG;
      write_failed();
    }
    const std::string head = layout->head(new_room);
    const std::int64_t new_body = body + static_cast<std::int64_t>(more.size());
    std::string rest(more);
    rest += tail(new_room - new_body);
    if (direct) {
      const std::int64_t end_at = static_cast<std::int64_t>(head.size()) + body + static_cast<std::int64_t>(rest.size());
      if (!write_at(file.get(), head, 0) || !write_at(file.get(), rest, static_cast<std::int64_t>(head.size()) + body) ||
          (regular_in_place && ::ftruncate(file.get(), static_cast<off_t>(end_at)) != 0)) {
        write_failed();
      }
    } else {
      auto [copy, copy_name] = new_file();
      if (kept_mode) ::fchmod(copy.get(), *kept_mode);
      // A file of its own: nobody else can hold it yet.
      if (publish == Publish::AsRecorded) ::flock(copy.get(), LOCK_EX | LOCK_NB);
      const auto new_head = static_cast<std::int64_t>(head.size());
      const bool written = write_at(copy.get(), head, 0) &&
                           (!file || copy_range(file.get(), head_bytes, copy.get(), new_head, body)) &&
                           write_at(copy.get(), rest, new_head + body);
      if (!written) {
        const int reason = errno;
        if (!copy_name.empty()) ::unlink(copy_name.c_str());
        errno = reason;
        write_failed();
      }
      retired = std::move(file);
      file = std::move(copy);
      file_name = std::move(copy_name);
    }
    head_bytes = static_cast<std::int64_t>(head.size());
    body = new_body;
    room = new_room;
  }

  // Puts the file under `path`: over what is there, or, when `must_be_new`, only where
  // nothing is (false when something is by now).
  bool put_in_place(bool must_be_new) {
    if (direct) return true;
    const bool placed = place(must_be_new);
    if (placed) retired.reset();
    return placed;
  }

  bool place(bool must_be_new) {
    SignalsHeld held;
    std::string name = file_name;
    if (name.empty()) {
      const std::string proc = "/proc/self/fd/" + std::to_string(file.get());
      if (must_be_new) {
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) return false;
        fail(error::kCannotCreate, "Cannot create");
      }
      for (int attempt = 0;; ++attempt) {
        name = hidden_name(attempt);
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST) fail(error::kCannotCreate, "Cannot create");
      }
    } else if (must_be_new) {
      if (::link(name.c_str(), path.c_str()) == 0) {
        ::unlink(name.c_str());
        file_name.clear();
        return true;
      }
      if (errno == EEXIST) return false;
      fail(error::kCannotCreate, "Cannot create");
    }
    if (::rename(name.c_str(), path.c_str()) != 0) {
      const int reason = errno;
      ::unlink(name.c_str());
      errno = reason;
      fail(error::kCannotCreate, "Cannot create");
    }
    file_name.clear();
    return true;
  }

  [[noreturn]] void in_use() const {
    if (errno != EWOULDBLOCK) fail(error::kCannotCreate, "Cannot lock");
    throw RunTimeError(error::kCannotCreate,
                       "Cannot record into the " + what + " \"" + path + "\": it is in use by another program");
  }

  // Locks the file now under `path`, if there is one: nothing when there is none; 1105
  // when another program holds it.
  std::optional<Descriptor> hold_existing() const {
    for (;;) {
      Descriptor existing(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      if (!existing) {
        if (errno == ENOENT) return std::nullopt;
        fail(error::kCannotCreate, "Cannot create");
      }
      if (::flock(existing.get(), LOCK_EX | LOCK_NB) != 0) in_use();
      // Locked the file the name still names, not one renamed away meanwhile.
      if (same_file(existing.get(), path)) return existing;
    }
  }
};

RecordingFile::RecordingFile(const std::string& path, std::string what, std::unique_ptr<RecordingLayout> layout,
                             Publish publish)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.path = path;
  s.what = std::move(what);
  s.layout = std::move(layout);
  s.publish = publish;
  std::error_code ec;
  const std::filesystem::path target(path);
  // A link is followed: the file it names is the one recorded into, and the link stays.
  if (std::filesystem::is_symlink(target, ec) && std::filesystem::exists(target, ec)) {
    const std::filesystem::path linked = std::filesystem::canonical(target, ec);
    if (!ec) s.path = linked.string();
  }
  s.folder = std::filesystem::path(s.path).parent_path().string();
  if (s.folder.empty()) s.folder = ".";
  s.remove_left_copies();

  struct stat found{};
  const bool exists = ::stat(s.path.c_str(), &found) == 0;
  // A file that may be written in a folder that may not: written in place, as before there
  // were copies, rather than refused.
  const bool in_place = exists && (!S_ISREG(found.st_mode) || (::access(s.folder.c_str(), W_OK) != 0 &&
                                                                ::access(s.path.c_str(), W_OK) == 0));
  if (in_place) {
    s.direct = true;
    s.file = Descriptor(::open(s.path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!s.file) s.fail(error::kCannotCreate, "Cannot create");
    if (S_ISREG(found.st_mode)) {
      if (::flock(s.file.get(), LOCK_EX | LOCK_NB) != 0) s.in_use();
      if (::ftruncate(s.file.get(), 0) != 0) s.fail(error::kCannotCreate, "Cannot create");
      s.regular_in_place = true;
    }
    s.rewrite("", s.first_room());
    return;
  }
  // The file is replaced rather than written through, so its own permission is asked for.
  if (exists && ::access(s.path.c_str(), W_OK) != 0) s.fail(error::kCannotCreate, "Cannot create");
  if (exists) s.kept_mode = found.st_mode & 07777;
  if (publish == Publish::WhenFinished) {
    s.rewrite("", s.first_room());
    return;
  }
  for (;;) {
    std::optional<Descriptor> held = s.hold_existing();
    s.file.reset();
    s.body = 0;
    s.rewrite("", s.first_room());
    if (s.put_in_place(!held)) return;  // the old file, still held, goes once it is replaced
  }
}

RecordingFile::~RecordingFile() {
  if (state_ && !state_->file_name.empty()) ::unlink(state_->file_name.c_str());
}

std::int64_t RecordingFile::body_bytes() const { return state_->body; }

void RecordingFile::append(std::string_view bytes) {
  State& s = *state_;
  if (bytes.empty()) return;
  const auto count = static_cast<std::int64_t>(bytes.size());
  const std::int64_t spare_left = s.spare() - count;
  if (spare_left < 0 || !s.layout->fits(spare_left)) {
    const std::int64_t body = s.body + count;
    std::int64_t spare = s.layout->spare_after(body);
    while (!s.layout->fits(spare)) ++spare;
    s.rewrite(bytes, body + spare);
    if (s.publish == Publish::AsRecorded) s.put_in_place(false);
    return;
  }
  // One write: the new bytes and the filler's new head, as far as they differ from what
  // is there (the old filler's head, then zeros).
  const std::string old_head = s.layout->filler_head(s.spare());
  std::string patch(bytes);
  patch += s.layout->filler_head(spare_left);
  if (patch.size() < old_head.size()) patch.resize(old_head.size(), '\0');
  if (!write_at(s.file.get(), patch, s.head_bytes + s.body)) s.write_failed();
  s.body += count;
}

void RecordingFile::append_zeros(std::int64_t count) {
  State& s = *state_;
  if (count <= 0) return;
  const std::int64_t spare_left = s.spare() - count;
  if (spare_left >= 0 && s.layout->fits(spare_left) && s.layout->filler_head(s.spare()).empty() &&
      s.layout->filler_head(spare_left).empty()) {
    s.body += count;  // the spare room's zeros become the body's
    return;
  }
  append(std::string(static_cast<std::size_t>(count), '\0'));
}

void RecordingFile::finish() {
  State& s = *state_;
  if (s.finished) return;
  s.rewrite("", s.body);
  s.put_in_place(false);
  s.finished = true;
}

}  // namespace platform
