#pragma once
// Standard output (or any file descriptor) as a std::ostream that remembers why a write
// failed. A stream over stdio forgets the system's reason and flushes at exit, after the
// exit code is decided; this one writes with write(2) into its own buffer, keeps the errno
// of the first failure, and writes nothing more after it, so the caller can report the
// failure and exit with an error once its output is flushed.
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace platform {

class CheckedOutputBuffer : public std::streambuf {
 public:
  explicit CheckedOutputBuffer(int fd);
  ~CheckedOutputBuffer() override;
  CheckedOutputBuffer(const CheckedOutputBuffer&) = delete;
  CheckedOutputBuffer& operator=(const CheckedOutputBuffer&) = delete;

  // The errno of the first write that failed, once one has.
  std::optional<int> failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool drain();

  int fd_;
  std::string pending_;
  std::optional<int> failure_;
};

class CheckedOutput : public std::ostream {
 public:
  explicit CheckedOutput(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

  // Flushes what is buffered; the reason (strerror) when this or any earlier write failed.
  std::optional<std::string> finish();

 private:
  CheckedOutputBuffer buffer_;
};

// Points each of the standard descriptors 0, 1 and 2 that is closed at a read-only
// /dev/null, so no file the program opens later takes its number: a write to a closed
// standard output then fails (EBADF) instead of landing in that file.
void hold_standard_descriptors();

}  // namespace platform
