#include "platform/facts/fact_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/facts/fact_line_feeder.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

// A DOS end-of-file mark: nothing after it belongs to the file.
constexpr char kEndOfFileMark = '\x1a';
constexpr std::size_t kReadChunk = std::size_t{1} << 16;

std::string reason(int error_code) { return std::generic_category().message(error_code); }

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// What a file that is not a regular file is, for the error message.
std::string what_it_is(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is not a regular file (a FIFO)";
  if (S_ISCHR(mode)) return "it is not a regular file (a character device)";
  if (S_ISBLK(mode)) return "it is not a regular file (a block device)";
  if (S_ISSOCK(mode)) return "it is not a regular file (a socket)";
  return "it is not a regular file";
}

// Opens `file_name` for reading. Only regular files are read: a FIFO or a device could
// keep the program waiting for its data, or deliver it without end. The open itself does
// not wait (a FIFO without a writer would make it). Error 1101 when it cannot be opened.
Descriptor open_for_reading(const std::string& file_name) {
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    throw RunTimeError(error::kFileNotFound, file_name + ": cannot be opened for reading: " + reason(errno));
  }
  Descriptor file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    throw RunTimeError(error::kFileNotFound, file_name + ": cannot be opened for reading: " + reason(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    throw RunTimeError(error::kFileNotFound, file_name + ": cannot be opened for reading: " + what_it_is(status.st_mode));
  }
  return file;
}

// Reads into `buffer` as much as it holds, or what is left of the file; a signal that
// interrupts the read is no failure. Error 1104 when reading fails.
std::size_t read_chunk(const Descriptor& file, std::vector<char>& buffer, const std::string& file_name,
                       std::size_t read_so_far) {
  while (true) {
    const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    throw RunTimeError(error::kReadFailed, file_name + ": reading failed after " + std::to_string(read_so_far) +
                                               " bytes: " + reason(errno));
  }
}

}  // namespace

void load_fact_text(FactSection& section, std::string_view text, std::string_view source_name) {
  FactLineFeeder feeder(section, source_name);
  feeder.feed(text.substr(0, text.find(kEndOfFileMark)));
  feeder.finish();
}

void load_fact_file(FactSection& section, const std::string& file_name) {
  const Descriptor file = open_for_reading(file_name);
  FactLineFeeder feeder(section, file_name);
  std::vector<char> buffer(kReadChunk);
  std::size_t total = 0;
  while (true) {
    const std::size_t got = read_chunk(file, buffer, file_name, total);
    if (got == 0) break;
    total += got;
    const std::string_view chunk(buffer.data(), got);
    const std::size_t mark = chunk.find(kEndOfFileMark);
    feeder.feed(chunk.substr(0, mark));
    if (mark != std::string_view::npos) break;
  }
  feeder.finish();
}

}  // namespace platform
