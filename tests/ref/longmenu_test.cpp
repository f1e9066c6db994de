/*
 * Drives ref::Longmenu with scripted keys and checks the choice, the page shown, the highlight and
 * the calls of the position hook. A test queues keys, calls next() and reads the window, which
 * stays open after a choice so that a further next() goes on from the same page and line. Esc, a
 * failed key read or an empty list ends the menu with no choice. Choices count from 1, while hook
 * indexes and window lines count from 0. Further tests cover the size and place of the window and
 * the errors for menus that do not fit.
 */
#include "ref/longmenu.h"

#include <gtest/gtest.h>

#include <limits>

#include "headless_screen.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"

namespace {

using namespace testing_support;

// In 31 the background is 1 and the foreground 7 plus the bright bit 8 (16 + 8 + 7). Swapping 1
// and 7 and keeping the bright bit gives 7 * 16 + 8 + 1 = 121.
constexpr int kHighlight = 121;  // the reverse of attribute 31

class MenuTest : public testing::Test {
 protected:
  // The hook keeps a pointer to the fixture and the menu works on its platform, so a menu must not
  // outlive the test body that made it.
  ref::Longmenu make(ref::MenuSpec setup) {
    return ref::Longmenu(s.platform, s.definitions(),
                         [this](int index, const ref::Items& items) {
                           hooks.push_back(index);
                           EXPECT_LT(index, static_cast<int>(items.size()));
                         },
                         std::move(setup));
  }
  // Reads the active window, so it shows the menu only while that is open and on top: after a
  // choice, but not after Esc.
  MenuView view() const { return view_active_window(s.platform, kHighlight); }

  HeadlessScreen s;
  std::vector<int> hooks;  // the index of every position-hook call
};

// "Item 01" .. "Item 29" and, last, "Zulu".
ref::Items thirty_items() {
  // The numbers are padded to two digits and just the last item has a "Z", so a typed "Z" can only
  // mean item 30, while "I" finds item 1 first.
  ref::Items items;
  for (int i = 1; i < 30; ++i) items.push_back((i < 10 ? "Item 0" : "Item ") + std::to_string(i));
  items.push_back("Zulu");
  return items;
}

ref::MenuSpec thirty_spec(int initial = 0) { return {1, 44, 12, 31, 30, thirty_items(), " Choose Scale ", initial}; }

// The items of `first` .. `first + 11`, 1-based, as the menu shows them.
std::vector<std::string> page_from(int first) {
  // `first` must lie in 1 .. 19, or the range would leave the list: 19 gives items 19 to 30, the
  // last full page of twelve.
  const ref::Items items = thirty_items();
  return {items.begin() + first - 1, items.begin() + first + 11};
}

TEST_F(MenuTest, MainMenuOpensWithItsGeometryAndFirstItemHighlighted) {
  ref::Longmenu menu = make(main_menu_spec());
  s.keys().push_char(kEnter);
  EXPECT_EQ(menu.next(), 1);

  const platform::WindowParams w = s.platform.windows().parameters();
  // Eight items and two frame lines make the height 10. The title of 15 characters plus 4 gives an
  // inner width of 19, and the frame makes it 21.
  EXPECT_EQ(w, (platform::WindowParams{71, 31, 30, " Choose Option ", 1, 1, 10, 21, true, 255,
                                       platform::kDoubleBorder}));
  EXPECT_EQ(s.platform.screen().text(1, 1, 21), "╔══ Choose Option ══╗");
  EXPECT_EQ(s.platform.screen().at(1, 1).attr, 30);
  const MenuView shown = view();
  EXPECT_EQ(shown.lines, main_menu_items());
  EXPECT_EQ(shown.highlighted, std::vector<int>{0});
  // Row 2 holds the first item, so this is the second one, in the plain attribute of the window.
  EXPECT_EQ(s.platform.screen().at(3, 2).attr, 31);
  EXPECT_EQ(s.platform.windows().cursor(), (platform::Position{0, 0}));
}

TEST_F(MenuTest, LettersChooseAtOnceAndUnmatchedOnesAreIgnored) {
  ref::Longmenu menu = make(main_menu_spec());
  // A typed letter is matched as a capital inside the items, so "k" finds "Scales by Key" first,
  // and "c" finds "Chords" although "Scales" contains a small c.
  s.type("k");
  EXPECT_EQ(menu.next(), 5);
  s.type("c");
  EXPECT_EQ(menu.next(), 2);
  s.type("S");
  EXPECT_EQ(menu.next(), 1);
  s.press(scan::kDown);
  // No item has a capital Y or a blank to choose by, so both keys are passed over and Enter takes
  // the second item, reached with the Down before them.
  s.type("y \r");
  EXPECT_EQ(menu.next(), 2);
  EXPECT_EQ(view().highlighted, std::vector<int>{1});
}

// One call of next(): the keys to type, then the choice and the page expected after it.
struct MenuStep {
  std::string name;
  std::vector<std::uint8_t> scans;  // extended keys typed, then Enter unless `typed` chooses
  std::string typed;
  int choice;
  int first_visible;  // 1-based item on the first line
  int line;           // highlighted window line
};

TEST_F(MenuTest, ThirtyItemsInTwelveRowsScrollAsTheKeysSay) {
  // The steps share one menu, so each starts from the page and line the step before it left, and
  // their order matters. PgDn from the last line makes that item the first: item 12 heads the
  // second page, which ends at 23. The next page would start at 23 but is held at 19, the last
  // start that fills twelve lines. PgUp from the first line makes that item the last, so 19 leads
  // to the page 8 .. 19.
  const std::vector<MenuStep> steps{
      {"open", {}, "\r", 1, 1, 0},
      {"down to line 12", std::vector<std::uint8_t>(11, scan::kDown), "\r", 12, 1, 11},
      {"down on line 12", {scan::kDown}, "\r", 13, 2, 11},
      {"end", {scan::kEnd}, "\r", 30, 19, 11},
      {"down at the bottom", {scan::kDown}, "\r", 30, 19, 11},
      {"home", {scan::kHome}, "\r", 1, 1, 0},
      {"up at the top", {scan::kUp}, "\r", 1, 1, 0},
      {"pgdn", {scan::kPgDn}, "\r", 12, 1, 11},
      {"second pgdn", {scan::kPgDn}, "\r", 23, 12, 11},
      {"third pgdn", {scan::kPgDn}, "\r", 30, 19, 11},
      {"pgup to the first line", {scan::kPgUp}, "\r", 19, 19, 0},
      {"pgup moves the page", {scan::kPgUp}, "\r", 8, 8, 0},
      {"up moves the page", {scan::kUp}, "\r", 7, 7, 0},
      {"resume keeps page and line", {}, "\r", 7, 7, 0},
      {"letter below the page", {}, "Z", 30, 19, 11},
      {"letter just past the page", {scan::kPgUp, scan::kUp}, "Z", 30, 19, 11},
      {"letter above the page", {}, "I", 1, 1, 0},
      {"letter within the page", {}, "5", 5, 1, 4},
      {"f10 chooses like enter", {scan::kDown, scan::kF10}, "", 6, 1, 5},
  };
  ref::Longmenu menu = make(thirty_spec());
  for (const MenuStep& step : steps) {
    SCOPED_TRACE(step.name);
    for (std::uint8_t scan : step.scans) s.press(scan);
    s.type(step.typed);
    EXPECT_EQ(menu.next(), step.choice);
    const MenuView shown = view();
    EXPECT_EQ(shown.lines, page_from(step.first_visible));
    EXPECT_EQ(shown.highlighted, std::vector<int>{step.line});
    // A key left over would be read by the next step and shift the results after it.
    EXPECT_TRUE(s.keys().exhausted());
  }
}

// A starting item as given in the menu's setup, with the choice and page it should lead to when
// Enter is the first key.
struct InitialCase {
  int initial;
  int choice;
  int first_visible;
  int line;
};

class MenuInitial : public MenuTest, public testing::WithParamInterface<InitialCase> {};

TEST_P(MenuInitial, HighlightsTheInitialItemClampedToTheList) {
  const InitialCase c = GetParam();
  ref::Longmenu menu = make(thirty_spec(c.initial));
  s.type("\r");
  EXPECT_EQ(menu.next(), c.choice);
  EXPECT_EQ(view().lines, page_from(c.first_visible));
  EXPECT_EQ(view().highlighted, std::vector<int>{c.line});
  // Opening calls the hook once, with the clamped index, and Enter adds no call.
  EXPECT_EQ(hooks, std::vector<int>{c.choice - 1});
}

// An initial item past the first page is shown on the last line, so 13 gives a page that starts at
// 13 - 12 + 1 = 2. The smallest int has to be clamped before 1 is taken from it for an index,
// because that subtraction would overflow.
INSTANTIATE_TEST_SUITE_P(Initial, MenuInitial,
                         testing::Values(InitialCase{0, 1, 1, 0}, InitialCase{-3, 1, 1, 0}, InitialCase{5, 5, 1, 4},
                                         InitialCase{12, 12, 1, 11}, InitialCase{13, 13, 2, 11},
                                         InitialCase{30, 30, 19, 11}, InitialCase{99, 30, 19, 11},
                                         InitialCase{std::numeric_limits<int>::min(), 1, 1, 0},
                                         InitialCase{std::numeric_limits<int>::max(), 30, 19, 11}));

TEST_F(MenuTest, ShortListNeverScrollsAndPagesToItsEnds) {
  ref::Longmenu menu = make(main_menu_spec());
  // All eight items fit in the thirteen rows allowed, so there is no page to turn and PgDn goes
  // straight to the last item.
  s.press(scan::kPgDn);
  s.type("\r");
  EXPECT_EQ(menu.next(), 8);
  s.press(scan::kPgUp);
  s.type("\r");
  EXPECT_EQ(menu.next(), 1);
  EXPECT_EQ(view().lines, main_menu_items());
}

TEST_F(MenuTest, PositionHookRunsAtOpeningAfterMovesAndIgnoredKeysOnly) {
  ref::Longmenu menu = make(main_menu_spec());
  s.press(scan::kDown);   // 1
  s.type("y ");           // ignored letter and blank: 1, 1
  s.press(scan::kF1);     // no help topic, so ignored: 1
  s.press(scan::kPgDn);   // 7
  s.press(scan::kEnd);    // 7
  s.press(scan::kHome);   // 0
  s.press(scan::kUp);     // 0
  s.type("\r");
  EXPECT_EQ(menu.next(), 1);
  s.type("c");
  EXPECT_EQ(menu.next(), 2);
  s.press(scan::kF10);
  EXPECT_EQ(menu.next(), 2);
  s.type("\x1b");
  EXPECT_EQ(menu.next(), std::nullopt);
  // The first 0 comes from opening the window. After it there is one call per key that moves or is
  // ignored, even if the highlight stays, as with End on the last item and Up on the first. The
  // keys that end a call of next(), here Enter, "c", F10 and Esc, add none.
  EXPECT_EQ(hooks, (std::vector<int>{0, 1, 1, 1, 1, 7, 7, 0, 0}));
}

TEST_F(MenuTest, EscRemovesTheWindowAndEndsTheMenu) {
  s.platform.windows().open(20, 48, 0, "", 24, 0, 1, 80);
  // Taken with window 20 open beneath, so the comparison after Esc shows that the menu restores
  // what it covered.
  const platform::ScreenBuffer before = s.platform.screen();
  ref::Longmenu menu = make(main_menu_spec());
  s.type("\x1b");
  EXPECT_EQ(menu.next(), std::nullopt);
  EXPECT_TRUE(menu.finished());
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.windows().active(), 20);
  EXPECT_EQ(s.platform.windows().open_count(), 1u);

  s.type("\r");
  EXPECT_EQ(menu.next(), std::nullopt);  // a finished menu reads no more keys
  EXPECT_EQ(s.keys().pending(), 1u);
}

TEST_F(MenuTest, FailedKeyReadEndsTheMenuLikeEsc) {
  s.platform.windows().open(20, 48, 0, "", 24, 0, 1, 80);
  const platform::ScreenBuffer before = s.platform.screen();
  ref::Longmenu menu = make(main_menu_spec());
  s.press(scan::kDown);
  s.type("\r");
  ASSERT_EQ(menu.next(), 2);
  // The menu has already made one choice, so the failure meets an open window, which must be
  // removed just as Esc would remove it.
  s.keys().push_code(kCtrlZ);
  s.type("k");
  EXPECT_EQ(menu.next(), std::nullopt);
  EXPECT_TRUE(menu.finished());
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.windows().active(), 20);
  EXPECT_EQ(s.keys().pending(), 1u);  // the key after Ctrl-Z is still waiting
  EXPECT_EQ(hooks, (std::vector<int>{0, 1}));
}

TEST_F(MenuTest, NestedMenusEscRemovesOnlyTheNewerOne) {
  ref::Longmenu outer = make(main_menu_spec());
  s.press(scan::kDown);
  s.press(scan::kDown);
  s.type("\r");
  ASSERT_EQ(outer.next(), 3);
  // Taken between the two menus, so it holds the outer one with its third item highlighted; Esc in
  // the inner menu has to bring back exactly this.
  const platform::ScreenBuffer with_outer = s.platform.screen();

  ref::Longmenu inner = make({1, 24, 12, 31, 30, {"C", "C#/Db", "D"}, " Choose Key ", 0});
  s.press(scan::kDown);
  s.type("\r");
  ASSERT_EQ(inner.next(), 2);
  EXPECT_EQ(s.platform.windows().open_count(), 2u);
  s.type("\x1b");
  EXPECT_EQ(inner.next(), std::nullopt);
  EXPECT_EQ(s.platform.screen(), with_outer);
  EXPECT_EQ(s.platform.windows().open_count(), 1u);

  // The outer menu's window is active again and has kept its line, so one Down leads from item 3
  // to item 4.
  EXPECT_EQ(view().highlighted, std::vector<int>{2});
  s.press(scan::kDown);
  s.type("\r");
  EXPECT_EQ(outer.next(), 4);
}

TEST_F(MenuTest, EmptyListChoosesNothingAndDrawsNothing) {
  const platform::ScreenBuffer before = s.platform.screen();
  ref::Longmenu menu = make({1, 44, 12, 31, 30, {}, " Choose Scale ", 0});
  s.type("\r");
  EXPECT_EQ(menu.next(), std::nullopt);
  EXPECT_TRUE(menu.finished());
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.windows().open_count(), 0u);
  EXPECT_TRUE(hooks.empty());
  // An empty list ends the menu before it reads the keyboard, so the Enter stays queued for
  // whoever reads next.
  EXPECT_EQ(s.keys().pending(), 1u);
}

// Only row, column, height and width of `expected` are compared; its other fields are fillers.
struct PlacementCase {
  ref::MenuSpec setup;
  platform::WindowParams expected;  // geometry of the opened window
};

class MenuPlacement : public MenuTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(MenuPlacement, SizesFromItemsAndTitleAndStaysOnTheScreen) {
  ref::Longmenu menu = make(GetParam().setup);
  s.type("\r");
  ASSERT_TRUE(menu.next());
  const platform::WindowParams w = s.platform.windows().parameters();
  const platform::WindowParams& e = GetParam().expected;
  EXPECT_EQ((std::vector<int>{w.row, w.col, w.height, w.width}),
            (std::vector<int>{e.row, e.col, e.height, e.width}));
}

// The height is the lines shown plus 2 for a frame, the width the widest item or the title plus 4,
// again plus 2. The 34 characters of the long scale name thus give 36. A box of 10 by 21 placed at
// 20, 70 is moved to 25 - 10 = 15 and 80 - 21 = 59.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPlacement,
    testing::Values(
        // Key menu of the "by Key" options: inner width from the title (12 + 4).
        PlacementCase{{1, 54, 12, 31, 30, {"C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab", "A",
                                           "A#/Bb", "B"}, " Choose Key ", 0},
                      {71, 0, 0, "", 1, 54, 14, 18}},
        // The widest item decides when it is wider than the title allows.
        PlacementCase{{1, 44, 12, 31, 30, {"Harmonic minor with raised seventh"}, " Choose Scale ", 0},
                      {71, 0, 0, "", 1, 44, 3, 36}},
        // Pushed up and left so that its bottom and right edges lie on the screen's.
        PlacementCase{{20, 70, 13, 31, 30, main_menu_items(), " Choose Option ", 0}, {71, 0, 0, "", 15, 59, 10, 21}},
        // Without a frame the box is the interior.
        PlacementCase{{1, 1, 13, 31, 0, main_menu_items(), " Choose Option ", 0}, {71, 0, 0, "", 1, 1, 8, 19}}));

TEST_F(MenuTest, ItemWiderThanTheScreenIsAnErrorNamingTheMenu) {
  const platform::ScreenBuffer before = s.platform.screen();
  ref::Longmenu menu = make({1, 44, 12, 31, 30, {"Major", std::string(95, 'x')}, " Choose Scale ", 0});
  // The size is checked in next(), not in the constructor, and before anything is drawn, so the
  // screen and the number of windows stay unchanged.
  const std::optional<platform::RunTimeError> error = caught_error([&] { menu.next(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), platform::error::kBoxOffScreen);
  EXPECT_STREQ(error->what(), "menu \" Choose Scale \": an item of 95 characters does not fit the 80-column screen");
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.windows().open_count(), 0u);
}

TEST_F(MenuTest, ItemThatLeavesNoRoomForTheFrameIsAnErrorToo) {
  // 79 characters would fit the 80 columns alone, but the frame needs two more and makes 81.
  ref::Longmenu menu = make({1, 0, 12, 31, 30, {std::string(79, 'x')}, " Choose Scale ", 0});
  const std::optional<platform::RunTimeError> error = caught_error([&] { menu.next(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), platform::error::kBoxOffScreen);
  EXPECT_STREQ(error->what(), "menu \" Choose Scale \": an item of 79 characters does not fit the 80-column screen");
}

TEST_F(MenuTest, MenuTallerThanTheScreenIsAnErrorNamingTheMenu) {
  ref::MenuSpec tall = thirty_spec();
  // With room for 12 rows the thirty items would scroll; with 30 the menu wants to show them all,
  // which the 25 rows cannot hold.
  tall.max_rows = 30;
  ref::Longmenu too_tall = make(tall);
  const std::optional<platform::RunTimeError> error = caught_error([&] { too_tall.next(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number(), platform::error::kBoxOffScreen);
  EXPECT_STREQ(error->what(), "menu \" Choose Scale \": 30 lines do not fit the 25-row screen");
}

TEST_F(MenuTest, MovingWithinThePageRewritesNoText) {
  ref::Longmenu menu = make(thirty_spec());
  s.type("\r");
  ASSERT_EQ(menu.next(), 1);
  // Overwrite a line behind the menu's back: only a page move may write it again.
  s.platform.windows().field(5, 0, 4, "????");
  s.press(scan::kDown);
  s.press(scan::kDown);
  s.type("\r");
  ASSERT_EQ(menu.next(), 3);
  // The two Downs stay on the first page and only change attributes, so the overwritten sixth line
  // survives. End turns the page, which writes the lines anew.
  EXPECT_EQ(view().lines[5].substr(0, 4), "????");
  s.press(scan::kEnd);
  s.type("\r");
  ASSERT_EQ(menu.next(), 30);
  EXPECT_EQ(view().lines, page_from(19));
}

}  // namespace
