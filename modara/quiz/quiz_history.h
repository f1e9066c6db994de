#pragma once
// The ear trainer's history: one line per answer in $XDG_DATA_HOME/modara/quiz.log (or
// ~/.local/share/modara/quiz.log), "time<TAB>kind<TAB>asked<TAB>answered<TAB>right|wrong".
// Each line is written by one append of the whole line, so a kill at any moment leaves
// only whole lines; a line that does not read as one (from elsewhere) is passed over.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modara/quiz/quiz_catalogue.h"

namespace modara::quiz {

struct Answer {
  std::string time;  // UTC, "2026-12-25T10:20:31Z"
  QuizKind kind = QuizKind::Intervals;
  std::string asked;
  std::string answered;
  bool right = false;
};

// How one type has gone so far.
struct Tally {
  int right = 0;
  int wrong = 0;
  int asked() const { return right + wrong; }
};

using Tallies = std::map<std::pair<QuizKind, std::string>, Tally>;

// The history file's path from the environment; nothing when neither XDG_DATA_HOME nor HOME
// is set.
std::optional<std::string> history_path();

// The line an answer is written as, its line break included; tabs and line breaks inside a
// name become blanks.
std::string history_line(const Answer& answer);
// The answer a line holds; nothing for a line that is not one.
std::optional<Answer> parse_history_line(const std::string& line);
// The tallies of every whole answer line in `text`.
Tallies tally_history(const std::string& text);

class History {
 public:
  explicit History(std::optional<std::string> path);

  // The tallies of the file as it was at the start, with every answer added since.
  const Tallies& tallies() const { return tallies_; }
  const std::optional<std::string>& path() const { return path_; }

  // Adds the answer to the tallies and appends its line to the file, creating the file and
  // its folders when needed. False, with the system's reason in `why`, when it cannot be
  // written; the tallies count it all the same.
  bool record(const Answer& answer, std::string& why);

 private:
  std::optional<std::string> path_;
  Tallies tallies_;
};

// The current time as the history writes it.
std::string utc_now();

}  // namespace modara::quiz
