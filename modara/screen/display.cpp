#include "modara/screen/display.h"

#include <algorithm>
#include <vector>

#include "modara/playback/performance.h"
#include "modara/screen/screen_layout.h"
#include "modara/theory/notes.h"
#include "platform/io/format.h"
#include "platform/platform.h"

namespace modara {

namespace {

constexpr int kTabStop = 8;  // a name or a sign with its tab takes one tab stop
constexpr std::string_view kRest(&kRestChar, 1);
constexpr std::string_view kSign(&kNoteSign, 1);

void write_cell(platform::Platform& platform, std::string_view text) {
  platform.write(text);
  platform.write("\t");
}

// One degree of a list as the display shows it: its number on the formula line and, unless
// the list stops at it, its text (a note name, or the rest bar) in the results window.
struct Entry {
  int degree = 0;
  std::optional<std::string_view> text;  // nothing: the degree with no note, where the list stops
};

std::vector<Entry> entries_of(const Degrees& degrees, int key) {
  const std::size_t with_notes = degrees_with_notes(degrees, key);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < with_notes; ++i) {
    const int degree = degrees[i];
    entries.push_back({degree, degree == 0 ? kRest : transpose(degree, key)->name});
  }
  if (with_notes < degrees.size()) entries.push_back({degrees[with_notes], std::nullopt});
  return entries;
}

std::string formula_text(int degree) { return platform::format(" %d ", {degree}); }

// How many rows of a window `width` columns wide `text` takes, written at its top-left
// corner by the window layer's rules: a tab to the next stop, a character past the last
// column on a new line.
int rows_taken(std::string_view text, int width) {
  int row = 0;
  int col = 0;
  for (char c : text) {
    if (c == '\n') {
      ++row;
      col = 0;
      continue;
    }
    if (col >= width) {
      ++row;
      col = 0;
    }
    col = c == '\t' ? std::min(width, (col / kTabStop + 1) * kTabStop) : col + 1;
  }
  return row + 1;
}

// Whether the item written as a short item is (its names, two newlines, the signs of its
// first list) fits the results window without scrolling.
bool fits_as_written(const std::vector<std::vector<Entry>>& lists, platform::ScreenSize window) {
  std::string text;
  for (const std::vector<Entry>& list : lists) {
    for (const Entry& e : list) {
      if (e.text) text += std::string(*e.text) + "\t";
    }
  }
  text += "\n\n";
  if (!lists.empty()) {
    for (const Entry& e : lists.front()) {
      if (e.text) text += "x\t";
    }
  }
  return rows_taken(text, window.cols) <= window.rows;
}

// A long item is shown a page at a time: lines of names, each with the line of its note
// signs directly beneath and a blank line before the next.
class Pages {
 public:
  Pages(const std::vector<Entry>& entries, platform::ScreenSize window, int formula_width)
      : cells_per_line_(std::max(1, window.cols / kTabStop)),
        lines_per_page_(std::max(1, (window.rows + 1) / 3)) {
    // A page ends when its lines are full or its degrees would not fit the formula line.
    // An empty list has one empty page.
    std::size_t first = 0;
    firsts_.push_back(0);
    while (first < entries.size()) {
      std::size_t end = first;
      int cells = 0;
      std::size_t formula = 0;
      while (end < entries.size()) {
        const int more_cells = entries[end].text ? 1 : 0;
        const std::size_t more_formula = formula_text(entries[end].degree).size();
        const bool room = cells + more_cells <= cells_per_line_ * lines_per_page_ &&
                          formula + more_formula <= static_cast<std::size_t>(formula_width);
        if (!room && end > first) break;
        cells += more_cells;
        formula += more_formula;
        ++end;
      }
      if (first != 0) firsts_.push_back(first);
      first = end;
    }
  }

  std::size_t count() const { return firsts_.size(); }
  std::size_t first(std::size_t page) const { return firsts_[page]; }
  std::size_t end(std::size_t page, std::size_t entries) const {
    return page + 1 < firsts_.size() ? firsts_[page + 1] : entries;
  }
  std::size_t page_of(std::size_t entry) const {
    return static_cast<std::size_t>(std::upper_bound(firsts_.begin(), firsts_.end(), entry) - firsts_.begin()) - 1;
  }
  // Where the entry's name goes in the window; its sign goes on the row beneath.
  platform::Position place(std::size_t entry) const {
    const int local = static_cast<int>(entry - firsts_[page_of(entry)]);
    return {local / cells_per_line_ * 3, local % cells_per_line_ * kTabStop};
  }

 private:
  int cells_per_line_;
  int lines_per_page_;
  std::vector<std::size_t> firsts_;
};

// Shows page `page`: the results window cleared with the page's names in it, the formula
// line cleared with the page's degrees on it. The results window stays active.
void draw_page(platform::Platform& platform, const std::vector<Entry>& entries, const Pages& pages, std::size_t page) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  windows.shift(ref::window::kFormulaLine);
  windows.clear();
  for (std::size_t i = pages.first(page); i < pages.end(page, entries.size()); ++i) {
    platform.write(formula_text(entries[i].degree));
  }
  if (caller) windows.shift(*caller);
  windows.clear();
  for (std::size_t i = pages.first(page); i < pages.end(page, entries.size()); ++i) {
    if (!entries[i].text) continue;
    const platform::Position at = pages.place(i);
    windows.set_cursor(at.row, at.col);
    write_cell(platform, *entries[i].text);
  }
}

void show_long_item(platform::Platform& platform, const std::vector<Entry>& entries, const Degrees& played,
                    int key) {
  platform::WindowLayer& windows = platform.windows();
  const platform::ScreenSize window = windows.interior().size;
  const Pages pages(entries, window, windows.screen_size().cols);
  draw_page(platform, entries, pages, 0);
  platform.pause(kNoteLength);
  const ToneOptions tones = first_tone_option(platform.command_tail());
  // Quiet, no time passes while the notes play: the first page stays in view.
  const bool first_page_only = tones.quiet;
  perform(platform, played, key, tones, [&](std::size_t i) {
    const std::size_t page = pages.page_of(i);
    if (page != 0 && first_page_only) return;
    if (page != 0 && i == pages.first(page)) draw_page(platform, entries, pages, page);
    const platform::Position at = pages.place(i);
    windows.set_cursor(at.row + 1, at.col);
    write_cell(platform, played[i] == 0 ? kRest : kSign);
  });
}

void print_notes(platform::Platform& platform, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    if (e.text) print_field(platform, *e.text);
  }
}

}  // namespace

void show_degree(platform::Platform& platform, int degree) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  windows.shift(ref::window::kFormulaLine);
  platform.write(formula_text(degree));
  if (caller) windows.shift(*caller);
}

void print_field(platform::Platform& platform, std::string_view text) {
  platform.write_format_to(platform::kBatchChannel, "%s\t", {text});
}

void write_notes(platform::Platform& platform, const Degrees& degrees, int key) {
  for (const Entry& e : entries_of(degrees, key)) {
    show_degree(platform, e.degree);
    if (!e.text) return;  // the number is on the formula line; nothing more of this list
    if (e.degree == 0) {
      write_cell(platform, *e.text);
      print_field(platform, *e.text);
    } else {
      print_field(platform, *e.text);
      write_cell(platform, *e.text);
    }
  }
}

void play_notes(platform::Platform& platform, const Degrees& degrees, int key) {
  // The sign goes up before the tone starts, so it shows as the note begins.
  perform(platform, degrees, key, first_tone_option(platform.command_tail()),
          [&](std::size_t i) { write_cell(platform, degrees[i] == 0 ? kRest : kSign); });
}

void show_item(platform::Platform& platform, const Catalogue& catalogue, const std::string& item_name, int key,
               int return_window) {
  platform.windows().clear();
  const std::vector<Degrees> lists = catalogue.item_degrees(item_name);
  std::vector<std::vector<Entry>> entries;
  for (const Degrees& degrees : lists) entries.push_back(entries_of(degrees, key));

  if (fits_as_written(entries, platform.windows().interior().size)) {
    for (const Degrees& degrees : lists) write_notes(platform, degrees, key);
    // The display's text is complete: it goes to the disk before the notes take their time,
    // so that a kill while they play, even one that cannot be caught, loses nothing shown.
    platform.channels().flush(platform::kBatchChannel);
    platform.pause(kNoteLength);
    if (!lists.empty()) {
      platform.write("\n\n");
      play_notes(platform, lists.front(), key);
    }
  } else {
    // Too long to show whole: every name goes to the print file, and the window pages
    // through the list that plays.
    for (const std::vector<Entry>& list : entries) print_notes(platform, list);
    platform.channels().flush(platform::kBatchChannel);
    show_long_item(platform, entries.front(), lists.front(), key);
  }
  platform.windows().shift(return_window);
}

}  // namespace modara
