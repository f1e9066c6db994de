#include "modara/theory/stated_alterations.h"

#include <array>
#include <charconv>

#include "modara/theory/ascii_case.h"

namespace modara {

namespace {

constexpr int kHighestNumber = 15;

struct StatedWord {
  std::string_view words;  // lower case, single blanks
  Interval alteration;
};

// The words that state an alteration of the chord a chord or riff is built on. The longer
// form first, so that "half-diminished" is not also read as "diminished".
constexpr std::array<StatedWord, 4> kChordWords = {{
    {"augmented", {5, 1}},
    {"half-diminished", {5, -1}},
    {"diminished 7th", {7, -2}},
    {"diminished", {5, -1}},
}};

struct AlterationWord {
  std::string_view word;
  int alteration;
};

// A word before a number: "Sharp 5", "Double Flat 7", "Natural 2".
constexpr std::array<AlterationWord, 5> kAlterationWords = {{
    {"double sharp ", 2},
    {"double flat ", -2},
    {"sharp ", 1},
    {"flat ", -1},
    {"natural ", 0},
}};

bool digit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of `text` ("5", "11th"), when there is one in the intervals' range.
std::optional<int> number_at(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  if (number < 1 || number > kHighestNumber) return std::nullopt;
  return number;
}

void add(std::vector<Interval>& out, int number, int alteration) {
  if (number == 1 || number == 8 || number == 15) return;  // the root cannot be altered
  out.push_back(Interval{number, alteration});
}

// "#4", "b9", "bb7", "##5" anywhere in `text`, also inside a word ("m7b5", "7#11pent").
void add_marked_numbers(std::vector<Interval>& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char mark = text[i];
    if (mark != '#' && mark != 'b') continue;
    if (i > 0 && text[i - 1] == mark) continue;  // the second mark of "bb7" was read with the first
    std::size_t marks = 1;
    while (i + marks < text.size() && text[i + marks] == mark) ++marks;
    if (marks > 2 || i + marks >= text.size() || !digit(text[i + marks])) continue;
    if (const std::optional<int> number = number_at(text.substr(i + marks))) {
      add(out, *number, (mark == '#' ? 1 : -1) * static_cast<int>(marks));
    }
  }
}

// "Sharp 5", "Flat 6th", "Double Flat 7" in a name, in lower case.
void add_worded_numbers(std::vector<Interval>& out, std::string_view lower) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (i > 0 && lower[i - 1] != ' ' && lower[i - 1] != '(') continue;  // words start after a blank
    for (const AlterationWord& word : kAlterationWords) {
      if (!lower.substr(i).starts_with(word.word)) continue;
      if (const std::optional<int> number = number_at(lower.substr(i + word.word.size()))) {
        add(out, *number, word.alteration);
      }
      i += word.word.size() - 1;
      break;
    }
  }
}

void add_chord_words(std::vector<Interval>& out, std::string_view lower) {
  std::string_view rest = lower;
  while (!rest.empty()) {
    bool matched = false;
    for (const StatedWord& word : kChordWords) {
      if (!rest.starts_with(word.words)) continue;
      out.push_back(word.alteration);
      if (word.alteration == Interval{7, -2}) out.push_back(Interval{5, -1});  // a diminished triad below it
      rest.remove_prefix(word.words.size());
      matched = true;
      break;
    }
    if (!matched) rest.remove_prefix(1);
  }
}

}  // namespace

std::vector<Interval> stated_alterations(ItemKind kind, std::string_view name, std::string_view tag) {
  std::vector<Interval> stated;
  const std::string lower = ascii_lower(name);
  if (kind == ItemKind::Chord || kind == ItemKind::Riff) add_chord_words(stated, lower);
  add_worded_numbers(stated, lower);
  add_marked_numbers(stated, name);
  add_marked_numbers(stated, tag);
  return stated;
}

}  // namespace modara
