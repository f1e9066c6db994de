#include "platform/fact_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/fact_line_parser.h"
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

// The whole content of `file_name`, read in large chunks. The file is closed on return,
// also when an error is raised.
std::string read_whole_file(const std::string& file_name) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file_name, ignored)) {
    throw RunTimeError(error::kFileNotFound,
                       file_name + ": cannot be opened for reading: it is a folder");
  }
  const FileHandle file(std::fopen(file_name.c_str(), "rb"));
  if (!file) {
    throw RunTimeError(error::kFileNotFound,
                       file_name + ": cannot be opened for reading: " + reason(errno));
  }
  std::string content;
  const std::uintmax_t size_hint = std::filesystem::file_size(file_name, ignored);
  std::size_t used = 0;
  content.resize(ignored ? kReadChunk : static_cast<std::size_t>(size_hint) + 1);
  while (true) {
    if (used == content.size()) content.resize(content.size() * 2);
    const std::size_t wanted = content.size() - used;
    const std::size_t got = std::fread(content.data() + used, 1, wanted, file.get());
    used += got;
    if (got == wanted) continue;
    if (std::ferror(file.get()) != 0) {
      throw RunTimeError(error::kReadFailed, file_name + ": reading failed after " +
                                                 std::to_string(used) + " bytes: " +
                                                 reason(errno));
    }
    break;  // end of file
  }
  content.resize(used);
  return content;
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
  load_fact_text(section, read_whole_file(file_name), file_name);
}

}  // namespace platform
