#pragma once
// Writing every byte of a text to a file descriptor, through short writes and interrupted
// calls: the one loop behind the print files, checked standard output and the quiz history.
#include <optional>
#include <string_view>

namespace platform {

// The errno of the failure (EIO for a write that took nothing); nothing when all was written.
std::optional<int> write_all(int fd, std::string_view bytes);

}  // namespace platform
