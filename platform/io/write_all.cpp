/*
 * Resumes after the last byte taken until none is left; an empty text succeeds without a call to
 * write.
 */
#include "platform/io/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<int> write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Giving up on zero keeps the loop from spinning without progress.
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return std::nullopt;
}

}  // namespace platform
