#include "platform/facts/fact_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/facts/fact_line_parser.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

// A DOS end-of-file mark: nothing after it belongs to the file.
constexpr char kEndOfFileMark = '\x1a';
constexpr std::size_t kReadChunk = std::size_t{1} << 16;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string reason(int error_code) { return std::generic_category().message(error_code); }

// Opens `file_name` for reading; a folder or a file that cannot be opened is error 1101.
FileHandle open_for_reading(const std::string& file_name) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file_name, ignored)) {
    throw RunTimeError(error::kFileNotFound,
                       file_name + ": cannot be opened for reading: it is a folder");
  }
  FileHandle file(std::fopen(file_name.c_str(), "rb"));
  if (!file) {
    throw RunTimeError(error::kFileNotFound,
                       file_name + ": cannot be opened for reading: " + reason(errno));
  }
  return file;
}

// Calls `take` with every line of the file, without its line break (LF or CR LF), reading
// it in chunks through one small buffer, so that even a large file costs no more memory
// than its facts. A last line without a line break counts; the end-of-file mark ends it.
template <typename TakeLine>
void for_each_file_line(const std::string& file_name, TakeLine take) {
  const FileHandle file = open_for_reading(file_name);
  std::vector<char> buffer(kReadChunk);
  std::string partial;  // the start of a line that goes on in the next chunk
  std::size_t total = 0;
  bool ended = false;
  while (!ended) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (got < buffer.size() && std::ferror(file.get()) != 0) {
      throw RunTimeError(error::kReadFailed, file_name + ": reading failed after " +
                                                 std::to_string(total + got) + " bytes: " +
                                                 reason(errno));
    }
    total += got;
    std::string_view chunk(buffer.data(), got);
    if (const std::size_t mark = chunk.find(kEndOfFileMark); mark != std::string_view::npos) {
      chunk = chunk.substr(0, mark);
      ended = true;
    }
    if (got < buffer.size()) ended = true;
    std::size_t start = 0;
    while (true) {
      const std::size_t break_at = chunk.find('\n', start);
      if (break_at == std::string_view::npos) break;
      std::string_view line = chunk.substr(start, break_at - start);
      if (!partial.empty()) {
        partial.append(line);
        line = partial;
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      take(line);
      partial.clear();
      start = break_at + 1;
    }
    partial.append(chunk.substr(start));
  }
  if (!partial.empty()) take(std::string_view(partial));
}

// Calls `take` with every line of `text`, without its line break (LF or CR LF). A last
// line without a line break counts; nothing after a final line break does.
template <typename TakeLine>
void for_each_line(std::string_view text, TakeLine take) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t break_at = text.find('\n', start);
    const bool last = break_at == std::string_view::npos;
    std::string_view line = text.substr(start, last ? std::string_view::npos : break_at - start);
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    take(line);
    start = last ? text.size() : break_at + 1;
  }
}

// Counts the lines of each kind by the name they start with, and makes room for that many
// facts of each kind, so that a large file fills every sequence without moving it.
void reserve_for_lines(FactSection& section, std::string_view text) {
  const std::vector<KindDecl>& kinds = section.kinds();
  std::vector<std::size_t> counts(kinds.size(), 0);
  for_each_line(text, [&](std::string_view line) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const std::string& name = kinds[i].name;
      if (line.size() > name.size() && line[name.size()] == '(' && line.starts_with(name)) {
        ++counts[i];
        break;
      }
    }
  });
  for (std::size_t i = 0; i < kinds.size(); ++i) section.reserve(kinds[i].name, counts[i]);
}

}  // namespace

void load_fact_text(FactSection& section, std::string_view text, std::string_view source_name) {
  text = text.substr(0, text.find(kEndOfFileMark));
  reserve_for_lines(section, text);
  FactLineParser parser(section);
  LinePlace place{source_name, 1};
  for_each_line(text, [&](std::string_view line) {
    parser.add(line, place);
    ++place.line_number;
  });
}

void load_fact_file(FactSection& section, const std::string& file_name) {
  FactLineParser parser(section);
  LinePlace place{file_name, 1};
  for_each_file_line(file_name, [&](std::string_view line) {
    parser.add(line, place);
    ++place.line_number;
  });
}

}  // namespace platform
