/*
 * Gathers stream output in memory and hands it to write_all once 64 KiB are pending, on a flush,
 * or at destruction. Each of these goes through drain, which keeps the first errno; from then on
 * new text is dropped and the stream is told of the failure. finish flushes before it reads that
 * errno, so it also covers the last text.
 */
#include "platform/io/checked_output.h"

#include "platform/io/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Large enough that a subcommand's answer usually leaves in one write.
constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

CheckedOutputBuffer::CheckedOutputBuffer(int fd) : fd_(fd) { pending_.reserve(kBufferBytes); }

CheckedOutputBuffer::~CheckedOutputBuffer() { drain(); }

bool CheckedOutputBuffer::drain() {
  if (!failure_) failure_ = write_all(fd_, pending_);
  pending_.clear();
  return !failure_;
}

CheckedOutputBuffer::int_type CheckedOutputBuffer::overflow(int_type c) {
  // An eof argument carries no character, so this succeeds with nothing stored.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CheckedOutputBuffer::xsputn(const char* text, std::streamsize count) {
  if (failure_) return 0;
  pending_.append(text, static_cast<std::size_t>(count));
  if (pending_.size() >= kBufferBytes && !drain()) return 0;
  return count;
}

int CheckedOutputBuffer::sync() { return drain() ? 0 : -1; }

std::optional<std::string> CheckedOutput::finish() {
  flush();
  if (const std::optional<int> failure = buffer_.failure()) return std::string(std::strerror(*failure));
  return std::nullopt;
}

void hold_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free number, which is normally fd itself because the loop goes
    // upwards; otherwise dup2 moves it there.
    const int held = ::open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace platform
