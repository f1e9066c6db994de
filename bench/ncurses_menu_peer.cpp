// A bare ncurses program for the byte benchmarks to measure beside the real one: a boxed
// menu of 8 lines on a shaded backdrop, in the program's colours (the same fixed entries
// of a 256-colour terminal), with a status line at the bottom. Up and Down move the
// highlight, Ctrl-L repaints the whole screen, Esc ends it. With "items" the menu holds the
// first 8 scales of "scales.dat" in the working folder, as wide as their longest name,
// and each move writes the scale's tag into the status line, as the program's item menu
// does.
#include <algorithm>
#include <clocale>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <curses.h>

#include "platform/terminal/terminal_palette.h"

namespace {

constexpr int kTop = 1, kLeft = 1;
constexpr short kBackdrop = 1, kMenu = 2, kHighlight = 3, kFrame = 4, kStatus = 5;

// A PC attribute as a colour pair of the same fixed palette entries the program uses.
void define_pair(short pair, int attr) {
  init_pair(pair, static_cast<short>(platform::xterm256_index(attr & 0x0F)),
            static_cast<short>(platform::xterm256_index((attr >> 4) & 0x07)));
}

struct Menu {
  std::vector<std::string> items;
  std::vector<std::string> tags;
  int width = 0;
  int highlight = 0;

  void line(int index) {
    const short pair = index == highlight ? kHighlight : kMenu;
    attrset(COLOR_PAIR(pair));
    std::string text = items[static_cast<std::size_t>(index)];
    text.resize(static_cast<std::size_t>(width), ' ');
    mvaddstr(kTop + 1 + index, kLeft + 1, text.c_str());
  }
  // As the program writes it: a bar, a blank and the tag in the last 10 columns, for an item
  // that has a tag.
  void tag() {
    if (tags.empty() || tags[static_cast<std::size_t>(highlight)].empty()) return;
    attrset(COLOR_PAIR(kStatus));
    std::string text = tags[static_cast<std::size_t>(highlight)];
    text.resize(8, ' ');
    mvaddstr(LINES - 1, COLS - 10, ("\u2502 " + text).c_str());
  }
  void draw() {
    attrset(COLOR_PAIR(kBackdrop));
    for (int r = 0; r < LINES - 1; ++r) {
      move(r, 0);
      for (int c = 0; c < COLS; ++c) addstr("\u2591");
    }
    attrset(COLOR_PAIR(kStatus));
    mvaddstr(LINES - 1, 0, std::string(static_cast<std::size_t>(COLS), ' ').c_str());
    mvaddstr(LINES - 1, 0, "Use cursor keys to scroll, Press Esc to exit");
    attrset(COLOR_PAIR(kFrame));
    const int bottom = kTop + 1 + static_cast<int>(items.size());
    const int right = kLeft + 1 + width;
    mvaddstr(kTop, kLeft, "\u2554");
    mvaddstr(kTop, right, "\u2557");
    mvaddstr(bottom, kLeft, "\u255A");
    mvaddstr(bottom, right, "\u255D");
    for (int c = kLeft + 1; c < right; ++c) {
      mvaddstr(kTop, c, "\u2550");
      mvaddstr(bottom, c, "\u2550");
    }
    for (int r = kTop + 1; r < bottom; ++r) {
      mvaddstr(r, kLeft, "\u2551");
      mvaddstr(r, right, "\u2551");
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) line(i);
    tag();
  }
  void step(int by) {
    const int next = highlight + by;
    if (next < 0 || next >= static_cast<int>(items.size())) return;
    const int old = highlight;
    highlight = next;
    line(old);
    line(highlight);
    tag();
  }
};

Menu main_menu() {
  return {{"Scales", "Chords", "Riffs", "Songs", "Scales by Key", "Chords by Key", "Riffs by Key", "Songs by Key"},
          {},
          19};
}

// The first quoted text of `line` after `from`, and where it ends.
std::string quoted(const std::string& line, std::size_t& from) {
  const std::size_t open = line.find('"', from);
  const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) return {};
  from = close + 1;
  return line.substr(open + 1, close - open - 1);
}

Menu item_menu() {
  std::ifstream file("scales.dat");
  std::vector<std::string> names;
  std::map<std::string, std::string> tags;
  for (std::string line; std::getline(file, line);) {
    std::size_t at = 0;
    if (line.starts_with("scale(")) names.push_back(quoted(line, at));
    if (line.starts_with("str(")) {
      const std::string name = quoted(line, at);
      tags.emplace(name, quoted(line, at));
    }
  }
  Menu menu;
  for (const std::string& name : names) menu.width = std::max(menu.width, static_cast<int>(name.size()));
  names.resize(8);
  menu.items = names;
  for (const std::string& name : names) menu.tags.push_back(tags.count(name) ? tags[name] : "");
  return menu;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  Menu menu = argc > 1 && std::strcmp(argv[1], "items") == 0 ? item_menu() : main_menu();
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  start_color();
  define_pair(kBackdrop, 0x13);
  define_pair(kMenu, 0x1F);
  define_pair(kHighlight, 0x79);
  define_pair(kFrame, 0x1E);
  define_pair(kStatus, 0x30);
  menu.draw();
  refresh();
  while (true) {
    const int key = getch();
    if (key == 27 || key == ERR) break;
    if (key == KEY_DOWN) menu.step(1);
    if (key == KEY_UP) menu.step(-1);
    if (key == 12) {
      wrefresh(curscr);
      continue;
    }
    refresh();
  }
  endwin();
  return 0;
}
