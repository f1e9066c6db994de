#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/error_numbers.h"
#include "platform/io/write_all.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

std::string os_reason(int error_number) { return std::strerror(error_number); }

// A file named without a folder is written in the current one, which the report then names,
// since the program may have been started anywhere.
std::string file_and_folder(const std::string& file_name) {
  const std::string quoted = "\"" + file_name + "\"";
  if (std::filesystem::path(file_name).has_parent_path()) return quoted;
  std::error_code unknown;
  const std::filesystem::path folder = std::filesystem::current_path(unknown);
  return unknown ? quoted : quoted + " in the folder " + folder.string();
}

[[noreturn]] void raise_write_failed(const std::string& file_name, int error_number) {
  throw RunTimeError(error::kWriteFailed,
                     "Cannot write to the file \"" + file_name + "\": " + os_reason(error_number));
}

[[noreturn]] void raise_not_open(std::string_view channel) {
  throw RunTimeError(error::kUnknownChannel,
                     "Output cannot go to the channel \"" + std::string(channel) + "\": it is not open");
}

// Every '\n' becomes CR LF; the file is opened in binary mode so nothing else is changed.
std::string with_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 2);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// One open file channel. Writes collect in memory; `flush` hands them to the file in one
// write, under a lock on the file, so that two programs writing the same print file add
// whole displays one after the other, never parts of two mixed.
//
// While the channel is open the file is held with a shared lock. Opening empties the file
// only when nobody else holds it; otherwise another program is writing it now, and what it
// has written stays: the new displays follow.
struct Channels::File {
  File(std::string file_name, int file) : name(std::move(file_name)), fd(file) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::string name;
  int fd;
  std::string pending;

  // A display is far smaller; only text that is never flushed reaches this.
  static constexpr std::size_t kMostPending = 64 * 1024;

  void write(std::string_view bytes) {
    pending += bytes;
    if (pending.size() >= kMostPending) flush();
  }

  // The errno of a failure, nothing when all was written.
  std::optional<int> write_pending() {
    if (pending.empty()) return std::nullopt;
    struct flock whole{};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // Waits for a display another program is writing; a file that takes no locks (a
    // device) is written all the same.
    while (::fcntl(fd, F_OFD_SETLKW, &whole) != 0 && errno == EINTR) {
    }
    const std::optional<int> failure = write_all(fd, pending);
    whole.l_type = F_UNLCK;
    ::fcntl(fd, F_OFD_SETLK, &whole);
    pending.clear();
    return failure;
  }

  void flush() {
    if (const std::optional<int> failure = write_pending()) raise_write_failed(name, *failure);
  }

  // Writes what is left and closes the file; the OS error number when that failed.
  std::optional<int> close() {
    std::optional<int> failure = write_pending();
    if (::close(std::exchange(fd, -1)) != 0 && !failure) failure = errno;
    return failure;
  }

  ~File() {
    if (fd >= 0) ::close(fd);
  }
};

namespace {

// Opens `file_name` for appending, held by this program, and empty unless another program
// holds it too; the errno when it cannot be opened.
std::optional<int> open_shared(const std::string& file_name, int& fd) {
  fd = ::open(file_name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat found{};
  const bool regular = ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
  if (regular && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    if (::ftruncate(fd, 0) != 0) {
      const int reason = errno;
      ::close(fd);
      return reason;
    }
  }
  // Kept shared while open, so that a program opening it meanwhile sees it in use.
  while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
  }
  return std::nullopt;
}

}  // namespace

Channels::Channels() : selected_(kScreenChannel) {}

// Files still open are closed by their handles without a report; the program's exit path
// calls close_all first, which reports.
Channels::~Channels() = default;

void Channels::open_write(std::string_view channel, const std::string& file_name) {
  if (channel == kScreenChannel) {
    throw RunTimeError(error::kUnknownChannel, "The screen channel cannot be opened on a file");
  }
  // The old file is closed first: it may be this very file, and its buffered bytes must land
  // before the file is emptied, not after.
  close(channel);
  int fd = -1;
  if (std::optional<int> failure = open_shared(file_name, fd)) {
    throw RunTimeError(error::kCannotCreate,
                       "Cannot create the file " + file_and_folder(file_name) + ": " + os_reason(*failure));
  }
  open_.emplace(std::string(channel), std::make_unique<File>(file_name, fd));
}

void Channels::select_output(std::string_view channel) {
  if (channel != kScreenChannel && !is_open(channel)) raise_not_open(channel);
  selected_ = std::string(channel);
}

bool Channels::is_open(std::string_view channel) const { return open_.find(channel) != open_.end(); }

void Channels::write_file(std::string_view text) {
  if (!is_open(selected_)) throw RunTimeError(error::kUnknownChannel, "No file channel is selected for output");
  write_to(selected_, text);
}

void Channels::write_to(std::string_view channel, std::string_view text) {
  auto it = open_.find(channel);
  if (it == open_.end()) raise_not_open(channel);
  it->second->write(with_crlf(text));
}

void Channels::flush(std::string_view channel) {
  auto it = open_.find(channel);
  if (it != open_.end()) it->second->flush();
}

void Channels::close(std::string_view channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) return;
  std::unique_ptr<File> file = std::move(it->second);
  open_.erase(it);
  if (selected_ == channel) selected_ = std::string(kScreenChannel);
  if (std::optional<int> failure = file->close()) raise_write_failed(file->name, *failure);
}

// Every file is closed even when one fails; the first failure is reported afterwards.
void Channels::close_all() {
  std::optional<std::pair<std::string, int>> first_failure;
  for (auto& [channel, file] : open_) {
    std::optional<int> failure = file->close();
    if (failure && !first_failure) first_failure.emplace(file->name, *failure);
  }
  open_.clear();
  selected_ = std::string(kScreenChannel);
  if (first_failure) raise_write_failed(first_failure->first, first_failure->second);
}

bool Channels::file_exists(const std::string& file_name) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(file_name, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace platform
