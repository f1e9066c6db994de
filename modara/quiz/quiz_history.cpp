#include "modara/quiz/quiz_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/io/write_all.h"

namespace modara::quiz {

namespace {

constexpr char kSeparator = '\t';
constexpr std::string_view kRight = "right";
constexpr std::string_view kWrong = "wrong";

std::string one_field(std::string text) {
  for (char& c : text) {
    if (c == kSeparator || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(kSeparator, start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

// Writes all of `bytes` with one call where the system allows it; appends to a regular file
// are not cut short by a signal, so the line arrives whole or not at all.
bool append_whole(int fd, const std::string& bytes) { return !platform::write_all(fd, bytes); }

}  // namespace

std::optional<std::string> history_path() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && *data_home == '/') return std::string(data_home) + "/modara/quiz.log";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.local/share/modara/quiz.log";
  return std::nullopt;
}

std::string history_line(const Answer& answer) {
  std::string line = one_field(answer.time);
  for (const std::string& field : {std::string(kind_word(answer.kind)), answer.asked, answer.answered}) {
    line += kSeparator + one_field(field);
  }
  line += kSeparator;
  line += answer.right ? kRight : kWrong;
  return line + '\n';
}

std::optional<Answer> parse_history_line(const std::string& line) {
  const std::vector<std::string> fields = split(line);
  if (fields.size() != 5 || fields[0].empty() || fields[2].empty()) return std::nullopt;
  const std::optional<QuizKind> kind = kind_from_word(fields[1]);
  if (!kind || (fields[4] != kRight && fields[4] != kWrong)) return std::nullopt;
  return Answer{fields[0], *kind, fields[2], fields[3], fields[4] == kRight};
}

Tallies tally_history(const std::string& text) {
  Tallies tallies;
  std::size_t start = 0;
  // Only lines that end in a line break are whole.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (const std::optional<Answer> answer = parse_history_line(text.substr(start, end - start))) {
      Tally& tally = tallies[{answer->kind, answer->asked}];
      (answer->right ? tally.right : tally.wrong) += 1;
    }
  }
  return tallies;
}

History::History(std::optional<std::string> path) : path_(std::move(path)) {
  // Reading anything but a file (a folder in its place) fails part-way with an exception;
  // such a history is only never read, and its writes fail with the system's reason.
  std::error_code ignored;
  if (!path_ || !std::filesystem::is_regular_file(*path_, ignored)) return;
  std::ifstream in(*path_, std::ios::binary);
  if (in) tallies_ = tally_history(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

bool History::record(const Answer& answer, std::string& why) {
  Tally& tally = tallies_[{answer.kind, answer.asked}];
  (answer.right ? tally.right : tally.wrong) += 1;
  if (!path_) {
    why = "neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(*path_).parent_path(), ignored);
  const int fd = ::open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  const bool written = append_whole(fd, history_line(answer));
  if (!written) why = std::strerror(errno);
  ::close(fd);
  return written;
}

std::string utc_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace modara::quiz
