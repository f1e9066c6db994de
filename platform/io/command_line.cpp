/*
 * Joins separate arguments into one command tail, and finds the executable's folder by reading a
 * symbolic link.
 */
#include "platform/io/command_line.h"

#include <filesystem>

namespace platform {

std::string command_tail(const std::vector<std::string>& args) {
  std::string tail;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += args[i];
  }
  // Only the front is trimmed: " ", "a" and "b " give "a b ", and a tail of nothing but blanks
  // becomes empty.
  std::size_t start = tail.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : tail.substr(start);
}

std::optional<std::string> program_folder() {
  // Linux names the executable of every process in /proc.
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || executable.empty()) return std::nullopt;
  return executable.parent_path().string();
}

}  // namespace platform
