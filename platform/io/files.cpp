#include "platform/io/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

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

// One open file channel. The stream's own buffer collects writes, so a write is a copy into
// memory and the disk sees whole blocks, or what `flush` pushes out.
struct Channels::File {
  std::string name;
  FileHandle handle;

  void write(std::string_view bytes) {
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), handle.get()) != bytes.size()) {
      raise_write_failed(name, errno);
    }
  }

  void flush() {
    errno = 0;
    if (std::fflush(handle.get()) != 0) raise_write_failed(name, errno);
  }

  // Closes the file; the OS error number when what was still buffered could not be
  // written, nothing when all went well.
  std::optional<int> close() {
    errno = 0;
    if (std::fclose(handle.release()) == 0) return std::nullopt;
    return errno;
  }
};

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
  errno = 0;
  FileHandle handle(std::fopen(file_name.c_str(), "wb"));
  if (!handle) {
    const int reason = errno;
    throw RunTimeError(error::kCannotCreate,
                       "Cannot create the file " + file_and_folder(file_name) + ": " + os_reason(reason));
  }
  open_.emplace(std::string(channel), std::make_unique<File>(File{file_name, std::move(handle)}));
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
