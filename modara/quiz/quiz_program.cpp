/*
 * Runs the ear trainer's screen: a main menu leads to the success rates, or through a level menu
 * to a loop of questions. Each question is picked from the history's tallies, drawn, played,
 * answered, recorded and then judged on screen, so the next pick already counts it. The end of
 * input travels up as a false result or through the ended flag and closes the program, while a
 * missing answer on its own only steps back. Score and history are shared by all rounds of a run.
 */
#include "modara/quiz/quiz_program.h"

#include <algorithm>
#include <random>

#include "modara/catalogue/item_kind.h"
#include "modara/catalogue/name_match.h"
#include "modara/playback/performance.h"
#include "modara/quiz/quiz_catalogue.h"
#include "modara/quiz/quiz_history.h"
#include "modara/quiz/quiz_picker.h"
#include "modara/quiz/quiz_windows.h"
#include "modara/theory/item_in_key.h"
#include "modara/theory/notes.h"
#include "platform/facts/fact_loader.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/general.h"
#include "ref/longmenu.h"
#include "ref/message.h"
#include "ref/novell.h"
#include "ref/status.h"
#include "ref/window.h"

namespace modara::quiz {

namespace {

constexpr char kShade = '\xB0';
constexpr int kMenuRow = 3;
constexpr int kMenuCol = 2;
constexpr int kMenuRows = 18;

// What a round of questions is about.
struct Round {
  QuizKind kind;
  int level;
  std::vector<QuizType> types;
};

// One question: the type asked and the key it sounds in.
struct Question {
  // Points into the round's types, so that list must stay unchanged while the question is in use.
  const QuizType* type;
  int key;
};

// Counts this run only, over all its rounds; the lasting numbers are the history's tallies.
struct Score {
  int right = 0;
  int asked = 0;
};

class QuizScreen {
 public:
  QuizScreen(platform::Platform& platform, const QuizSettings& settings)
      : platform_(platform),
        settings_(settings),
        picker_(settings.seed ? *settings.seed : std::random_device{}()),
        history_(history_path()) {}

  int run();

 private:
  ref::Longmenu menu(ref::Items items, std::string title, int col);
  void close_menu();
  void show_status(std::string_view name);
  std::optional<Round> choose_round(QuizKind kind);
  // Asks questions until Esc; false when input has ended.
  bool ask_questions(const Round& round);
  // One question, until it is answered (true) or left; `ended` when input has ended.
  std::optional<std::string> answer_of(const Round& round, const Question& question, bool& ended);
  std::optional<std::string> chosen_answer(const Round& round);
  std::optional<std::string> typed_answer(const Round& round, bool& ended);
  void play(const Question& question);
  void show_question(const Round& round, const Question& question);
  bool show_result(const Round& round, const Question& question, const std::string& answered);
  void record(const Round& round, const Question& question, const std::string& answered);
  bool show_rates();

  platform::Platform& platform_;
  // Held by reference, so the settings must outlive the screen.
  const QuizSettings& settings_;
  ref::Databases databases_;
  Picker picker_;
  History history_;
  Score score_;
  // Set once the player has seen the failure message; record then stops asking for it.
  bool told_history_failed_ = false;
  // Raised by record and cleared by show_result, so the notice comes after the message about the
  // answer itself.
  bool history_failed_pending_ = false;
  std::string history_failure_;
};

// Anything but chords gets the scales file, so a caller must keep Intervals away from here, as
// choose_round does.
std::string catalogue_file(const QuizSettings& settings, QuizKind kind) {
  const std::string file = kind == QuizKind::Chords ? "chords.dat" : "scales.dat";
  return settings.data_dir.empty() ? file : settings.data_dir + "/" + file;
}

// Intervals go as chords, which lets item_in_key spell their two degrees like those of any other
// item.
ItemKind item_kind_of(QuizKind kind) { return kind == QuizKind::Scales ? ItemKind::Scale : ItemKind::Chord; }

// The question's type as the theory spells it.
ItemView item_of(const Round& round, const Question& question) {
  return ItemView{item_kind_of(round.kind), question.type->name, question.type->tag, question.type->degrees};
}

ref::Longmenu QuizScreen::menu(ref::Items items, std::string title, int col) {
  return ref::Longmenu(platform_, ref::MenuDefinitions{databases_.general, databases_.menus}, nullptr,
                       ref::MenuSpec{kMenuRow, col, kMenuRows, ref::attr::kMenu, ref::attr::kMenuFrame, std::move(items),
                                     std::move(title), 1});
}

// A menu that has given its choice stays open, suspended; this takes it away.
void QuizScreen::close_menu() {
  // remove_active takes away whichever window is active, so the menu has to be made active first.
  platform_.windows().go_to(ref::window::kMenu);
  platform_.windows().remove_active();
}

void QuizScreen::show_status(std::string_view name) {
  const ref::StatusDef def = ref::status_def_lookup(databases_, name);
  std::string text = def.text;
  // The first % in the definition's text is where the score goes: three right out of five gives "3
  // of 5". A text without one is shown as it is.
  if (const std::size_t at = text.find('%'); at != std::string::npos) {
    text.replace(at, 1, std::to_string(score_.right) + " of " + std::to_string(score_.asked));
  }
  ref::status_remove(platform_);
  ref::draw_status_row(platform_, ref::StatusRow{ref::window::kNamedStatusLine, def.attr, text,
                                                 ref::quick_key_label(databases_, name), ref::kQuickKeyLabelWidth});
}

int QuizScreen::run() {
  platform::load_fact_text(databases_.window_definitions, kQuizDefinitions, "quiz windows");
  databases_.general.add(ref::kind::kFlag, {std::string("window")});

  ref::window_make(platform_, databases_, "background");
  ref::fill_window(platform_, kShade);
  show_status("main");
  // The first three entries follow the order of QuizKind, and the fourth is the rates; the code
  // below depends on both.
  ref::Longmenu main_menu = menu({"Intervals", "Chords", "Scales", "Success rates"}, " Choose Quiz ", kMenuCol);
  while (std::optional<int> choice = main_menu.next()) {
    // Stays true when choose_round gives nothing, so leaving the level menu or meeting an empty
    // catalogue leads back to the main menu.
    bool went_on = true;
    if (*choice == 4) {
      went_on = show_rates();
    } else if (std::optional<Round> round = choose_round(static_cast<QuizKind>(*choice - 1))) {
      went_on = ask_questions(*round);
    }
    if (!went_on) break;
    show_status("main");
    // The main menu is still open beneath what was shown since, and has to be active again before
    // it is asked for the next choice.
    platform_.windows().go_to(ref::window::kMenu);
  }
  platform_.windows().remove_all();
  platform_.present();
  return 0;
}

std::optional<Round> QuizScreen::choose_round(QuizKind kind) {
  show_status("level");
  ref::Items levels;
  for (int level = 1; level <= kLevelCount; ++level) levels.emplace_back(level_title(level));
  ref::Longmenu level_menu = menu(levels, " Choose Level ", kMenuCol + 18);
  const std::optional<int> level = level_menu.next();
  if (!level) return std::nullopt;
  // Only reached after a choice, which leaves the menu window open.
  close_menu();
  Catalogue catalogue;
  // Intervals need no file, so that quiz runs even where no catalogue is at hand.
  if (kind != QuizKind::Intervals) catalogue.load(catalogue_file(settings_, kind));
  Round round{kind, *level, quiz_types(kind, *level, catalogue)};
  // The picker returns index 0 even for an empty list, and ask_questions would use it unchecked.
  if (round.types.empty()) {
    ref::message_box(platform_, databases_, ref::Message{" Nothing to ask ", "\n The catalogue holds no items.\n"});
    return std::nullopt;
  }
  return round;
}

bool QuizScreen::ask_questions(const Round& round) {
  while (true) {
    // The tallies are fetched anew for each question, so an answer just given already shifts the
    // weights.
    const Pick pick = picker_.next(round.kind, round.types, history_.tallies());
    const Question question{&round.types[pick.type], pick.key};
    ref::window_make(platform_, databases_, "question");
    show_question(round, question);
    show_status("question");
    play(question);
    bool ended = false;
    const std::optional<std::string> answered = answer_of(round, question, ended);
    if (!answered) {
      ref::window_remove(platform_, databases_, "question");
      // Esc leaves ended false, so this returns true and the main menu comes back; only the end of
      // input stops the program.
      return !ended;
    }
    // Has to come before the two calls below: the status row shows the score it updates, and
    // show_result reports the write failure it may note.
    record(round, question, *answered);
    show_status("question");
    const bool went_on = show_result(round, question, *answered);
    ref::window_remove(platform_, databases_, "question");
    if (!went_on) return false;
  }
}

void QuizScreen::show_question(const Round& round, const Question& question) {
  platform::WindowLayer& windows = platform_.windows();
  windows.clear();
  const std::string what = round.kind == QuizKind::Intervals ? "interval" : round.kind == QuizKind::Chords ? "chord" : "scale";
  // The number runs on from one round to the next, since the score is never reset.
  std::string text = "\n Question " + std::to_string(score_.asked + 1) + ": " + std::string(kind_title(round.kind)) +
                     ", " + std::string(level_title(round.level)) + "\n\n Which " + what + " is it?\n";
  // With nothing to hear, the notes are written out so that the question can still be answered.
  if (settings_.quiet()) {
    const ItemInKey shown = item_in_key(item_of(round, question), KeyChoice{question.key, std::nullopt});
    text += "\n Notes:";
    for (const NoteCell& cell : shown.cells) text += " " + cell.note.value_or("-");
    text += "\n";
  }
  windows.write(text);
}

void QuizScreen::play(const Question& question) {
  // Needs no test for quiet, because play_tone then returns at once. The callback is empty as
  // nothing on screen follows the notes.
  perform(platform_, question.type->degrees, question.key, tone_options_of(settings_.tone_options),
          [](std::size_t) {});
}

std::optional<std::string> QuizScreen::answer_of(const Round& round, const Question& question, bool& ended) {
  while (true) {
    // Keys without a meaning here fall through all the tests, and the loop simply reads the next
    // one.
    const std::optional<ref::Key> key = ref::read_key(platform_);
    if (!key) {
      ended = true;
      return std::nullopt;
    }
    const bool letter = key->tag == ref::KeyTag::char_;
    if (key->tag == ref::KeyTag::esc) return std::nullopt;
    if (letter && (key->arg == 'r' || key->arg == 'R')) {
      // Replaying counts neither as an answer nor as a new question.
      play(question);
    } else if (key->tag == ref::KeyTag::cr || (letter && (key->arg == 't' || key->arg == 'T'))) {
      std::optional<std::string> answer =
          key->tag == ref::KeyTag::cr ? chosen_answer(round) : typed_answer(round, ended);
      // Tested before the answer, because both a cancelled entry and the end of input come back
      // without one.
      if (ended) return std::nullopt;
      if (answer) return answer;
      // The list or the typing was left without an answer: the same question stays, and its own
      // status row replaces theirs.
      show_status("question");
    }
  }
}

std::optional<std::string> QuizScreen::chosen_answer(const Round& round) {
  show_status("answer");
  ref::Items names;
  for (const QuizType& type : round.types) names.push_back(type.name);
  // Remembered because the menu takes over as the active window; both ways out hand it back, so
  // the question window is active when answer_of goes on.
  const std::optional<int> question_window = platform_.windows().active();
  ref::Longmenu answers = menu(names, " Answer ", kMenuCol);
  const std::optional<int> choice = answers.next();
  if (!choice) {
    ref::return_to(platform_.windows(), question_window);
    return std::nullopt;
  }
  close_menu();
  ref::return_to(platform_.windows(), question_window);
  // The menu was given a copy of the names, so they can still be indexed here; choice 3 is
  // names[2].
  return names[static_cast<std::size_t>(*choice - 1)];
}

std::optional<std::string> QuizScreen::typed_answer(const Round& round, bool& ended) {
  show_status("typing");
  const std::optional<int> question_window = platform_.windows().active();
  ref::window_make(platform_, databases_, "typing");
  const std::optional<std::string> line = ref::prompt_line(platform_, " ");
  // Removed before the line is looked at, so each way out below leaves the question window active.
  ref::window_remove(platform_, databases_, "typing");
  ref::return_to(platform_.windows(), question_window);
  if (!line) {
    ended = true;
    return std::nullopt;
  }
  const std::string& typed = *line;
  const std::size_t start = typed.find_first_not_of(' ');
  // Only blanks typed: back to the question without a message.
  if (start == std::string::npos) return std::nullopt;
  std::vector<std::string> names;
  for (const QuizType& type : round.types) names.push_back(type.name);
  const NameMatch match = match_name(typed.substr(start), names);
  // Returns the name from the match, not the text as typed, because record and show_result compare
  // it exactly with the type's name.
  if (match.outcome == NameMatch::Outcome::Found) return match.name;
  std::string text = "\n \"" + typed.substr(start) + "\" names no answer of this round.\n";
  if (!match.choices.empty()) {
    text += "\n Closest:";
    for (const std::string& choice : match.choices) text += "\n   " + choice;
    text += "\n";
  }
  // The message box can meet the end of input too, and answer_of must hear of it.
  if (!ref::message_box(platform_, databases_, ref::Message{" Not an answer ", text})) ended = true;
  // An unmatched name is no answer: nothing is recorded and the score stays as it was.
  return std::nullopt;
}

void QuizScreen::record(const Round& round, const Question& question, const std::string& answered) {
  const bool right = answered == question.type->name;
  // Counted before the history is written, so a failed write does not cost the player the point.
  ++score_.asked;
  if (right) ++score_.right;
  std::string why;
  // The call stands first in the condition so that it runs for every answer; the flag after it
  // only decides whether a failure still needs telling.
  if (!history_.record(Answer{utc_now(), round.kind, question.type->name, answered, right}, why) &&
      !told_history_failed_) {
    history_failed_pending_ = true;
    history_failure_ = history_.path().value_or("the history") + ":\n " + why;
  }
}

bool QuizScreen::show_result(const Round& round, const Question& question, const std::string& answered) {
  const ItemInKey shown = item_in_key(item_of(round, question), KeyChoice{question.key, std::nullopt});
  const bool right = answered == question.type->name;
  std::string notes, intervals;
  for (const NoteCell& cell : shown.cells) {
    const std::string note = cell.note.value_or("-"), interval = cell.interval.value_or("");
    // Note and interval share a column as wide as the longer of them plus two blanks: a note of 2
    // characters over an interval of 5 makes both 7 wide, so the two rows line up.
    const std::size_t width = std::max(note.size(), interval.size()) + 2;
    notes += note + std::string(width - note.size(), ' ');
    intervals += interval + std::string(width - interval.size(), ' ');
  }
  // An interval is told by its root note, a chord or scale by its heading in the key.
  const std::string it_was = round.kind == QuizKind::Intervals
                                 ? question.type->name + " above " + note_text(shown.root)
                                 : bare_item_heading(item_kind_of(round.kind), question.type->name, shown.key_name);
  std::string text = "\n It was: " + it_was + "\n\n notes      " + notes + "\n intervals  " + intervals + "\n";
  if (!right) text += "\n You answered: " + answered + "\n";
  if (!ref::message_box(platform_, databases_, ref::Message{right ? " Right " : " Wrong ", text})) return false;
  if (history_failed_pending_) {
    // Both flags change before the box opens, so the notice appears once in a run even if writing
    // keeps failing.
    history_failed_pending_ = false;
    told_history_failed_ = true;
    return ref::message_box(platform_, databases_,
                            ref::Message{" History not kept ", "\n Cannot write\n " + history_failure_ +
                                                                   "\n\n The quiz goes on without keeping it.\n"});
  }
  return true;
}

bool QuizScreen::show_rates() {
  struct Rate {
    QuizKind kind;
    std::string name;
    Tally tally;
  };
  std::vector<Rate> rates;
  // The map is ordered by kind and then name, and the stable sort below keeps that order among
  // equal rates.
  for (const auto& [key, tally] : history_.tallies()) rates.push_back(Rate{key.first, key.second, tally});
  if (rates.empty()) {
    return ref::message_box(platform_, databases_, ref::Message{" Success rates ", "\n No answers yet.\n"});
  }
  // The weakest first: the lowest share right, then the most asked.
  std::stable_sort(rates.begin(), rates.end(), [](const Rate& a, const Rate& b) {
    // Compares the two shares by cross-multiplying, without the rounding of a division: 1 of 2
    // against 2 of 3 gives 3 and 4, so 1 of 2 is the weaker and comes first.
    const long left = static_cast<long>(a.tally.right) * b.tally.asked(), right = static_cast<long>(b.tally.right) * a.tally.asked();
    // Equal shares put the longer record first: 2 of 4 before 1 of 2.
    return left != right ? left < right : a.tally.asked() > b.tally.asked();
  });
  ref::Items lines;
  for (const Rate& rate : rates) {
    // Cut to 26 characters so that the padding to 27 leaves at least one blank and its unsigned
    // subtraction cannot wrap.
    std::string name = rate.name.substr(0, 26);
    std::string line = std::string(kind_title(rate.kind)) + std::string(10 - kind_title(rate.kind).size(), ' ') + name +
                       std::string(27 - name.size(), ' ');
    const std::string count = std::to_string(rate.tally.right) + " of " + std::to_string(rate.tally.asked());
    // Rounded down, so 2 of 3 shows 66%. The divisor is never zero, because a tally enters the map
    // only together with its first answer.
    const std::string percent = std::to_string(rate.tally.right * 100 / rate.tally.asked()) + "%";
    // A long count may push the line wider but keeps one blank before it; the percentage has at
    // most four characters and always fits its six columns.
    line += std::string(std::max<std::size_t>(1, 10 - count.size()), ' ') + count + std::string(6 - percent.size(), ' ') + percent;
    lines.push_back(line);
  }
  show_status("rates");
  ref::Longmenu list = menu(lines, " Success rates ", kMenuCol + 18);
  // Choosing a line does nothing; the list stays up until it returns no choice.
  while (list.next()) {
  }
  return true;
}

}  // namespace

int run_quiz(platform::Platform& platform, const QuizSettings& settings) {
  // A new screen for each call, so the score starts at zero and the history file is read again.
  QuizScreen screen(platform, settings);
  return screen.run();
}

}  // namespace modara::quiz
