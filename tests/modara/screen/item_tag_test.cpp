/*
 * Checks the tag that show_item_tag puts at the right end of the bottom row for the highlighted
 * catalogue entry. The fixture lays out the program's windows and loads a small catalogue with
 * tagged and untagged entries; the tests then call the function directly or let a menu call it as
 * its position hook. They compare screen text and also the active window, which has to be the same
 * after the call as before it.
 */
#include "modara/screen/item_tag.h"

#include <gtest/gtest.h>

#include "modara/catalogue/catalogue_file.h"
#include "tests/support/headless.h"
#include "platform/platform.h"
#include "ref/longmenu.h"
#include "ref/status.h"
#include "ref/tdoms.h"

namespace {

using testing_support::CatalogueFolder;

const std::string kHint = "Use cursor keys to scroll, Press Esc to exit";

// The fixed screen of the program: background, results window, formula line, status line.
class ItemTagTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::WindowLayer& w = p.windows();
    w.open(1, 19, 31, " Modara ", 0, 0, 24, 80);
    w.open(8, 10, 14, " Results", 16, 1, 7, 78);
    // Window 20 is the whole bottom row, shared by the status line, the formula line and the tag.
    w.open(20, 48, 0, "", 24, 0, 1, 80);
    ref::status_line(p, 48, kHint);
    // The hook runs while a menu is active, never from a window on the bottom row; the
    // results window stands in for that menu where no menu is opened.
    w.shift(8);
    // By index: 0 and 2 have tags, 1 and 3 have no str entry, and 4 has one with an empty text.
    // Index 5 is thus the first one off the list.
    catalogue = folder.load(
        "scale(\"Major\",[1,3,5])\nscale(\"Minor\",[1,-3,5])\nscale(\"Mixolydian\",[1,3,5,-7])\n"
        "scale(\"Plain\",[1])\nscale(\"Empty tag\",[1])\n"
        "str(\"Major\",\"Ionian\")\nstr(\"Mixolydian\",\"Mixolydian\")\nstr(\"Empty tag\",\"\")\n");
    items = catalogue.item_names();
  }

  // What an option's display does: the formula line comes over the status line.
  void show_formula(std::string_view degrees) {
    platform::WindowLayer& w = p.windows();
    // The caller's window is put back afterwards, because the hook must not start from the bottom
    // row.
    const std::optional<int> caller = w.active();
    w.shift(20);
    w.clear();
    w.write(degrees);
    if (caller) w.shift(*caller);
  }

  void show(int index) { modara::show_item_tag(p, catalogue, index, items); }
  std::string bottom_row() const { return p.screen().row_text(24); }
  std::string tag_field() const { return p.screen().text(24, 70, 10); }

  platform::HeadlessDevices dev;
  // Must stay below dev: members are built in order of declaration, and the platform is made from
  // its devices.
  platform::Platform p{dev.devices()};
  CatalogueFolder folder;
  platform::FactSection general = ref::make_general_store();
  platform::FactSection menus = ref::make_menu_definitions();
  modara::Catalogue catalogue;
  std::vector<std::string> items;
};

struct TagCase {
  int index;
  std::string field;
};

class ItemTagField : public ItemTagTest, public testing::WithParamInterface<TagCase> {};

TEST_P(ItemTagField, IsABarABlankAndTheTagInTenColumns) {
  show(GetParam().index);
  EXPECT_EQ(tag_field(), GetParam().field);
  EXPECT_EQ(p.screen().at(24, 70).attr, 48);
  EXPECT_EQ(p.screen().at(24, 79).attr, 48);
  EXPECT_EQ(p.windows().active(), 8);
}

// Bar and blank leave eight columns for the text, so Ionian is padded with two blanks and
// Mixolydian loses its last two letters.
INSTANTIATE_TEST_SUITE_P(Tags, ItemTagField,
                         testing::Values(TagCase{0, "│ Ionian  "}, TagCase{2, "│ Mixolydi"},
                                         TagCase{4, "│         "}));

TEST_F(ItemTagTest, EntriesWithoutATagAndIndicesOffTheListChangeNothing) {
  show(0);
  // A copy of the screen, so later drawing cannot change what it is compared with.
  const platform::ScreenBuffer tagged = p.screen();
  for (int index : {1, 3, -1, 5, 99}) {
    show(index);
    EXPECT_EQ(p.screen(), tagged) << index;
  }
}

TEST_F(ItemTagTest, ATaggedEntryBringsTheStatusLineBackOverTheFormulaLine) {
  show_formula(" 1  3  5 ");
  ASSERT_EQ(bottom_row().substr(0, 9), " 1  3  5 ");
  show(1);  // no tag: the formula line stays
  EXPECT_EQ(bottom_row().substr(0, 9), " 1  3  5 ");
  show(0);
  // The hint is 44 characters long, so 26 blanks fill the row up to column 70, where the tag
  // begins.
  EXPECT_EQ(bottom_row(), kHint + std::string(70 - kHint.size(), ' ') + "│ Ionian  ");
  EXPECT_EQ(p.windows().active(), 8);
}

TEST_F(ItemTagTest, AsTheMenusPositionHookItFollowsTheHighlight) {
  ref::Longmenu menu(p, ref::MenuDefinitions{general, menus},
                     [this](int index, const std::vector<std::string>& shown) {
                       modara::show_item_tag(p, catalogue, index, shown);
                     },
                     ref::MenuSpec{1, 44, 12, 31, 30, items, " Choose Scale ", 0});
  // Queues the down keys and Enter before the menu runs. The highlight stays where the last choice
  // left it, so each call counts on from there. The menu answers from 1 while the hook's index
  // starts at 0: choice 3 is index 2, Mixolydian.
  auto choose_after = [&](int downs) {
    for (int i = 0; i < downs; ++i) dev.keyboard.push_extended(80);
    dev.keyboard.push_char('\r');
    return menu.next();
  };
  ASSERT_EQ(choose_after(0), 1);
  EXPECT_EQ(tag_field(), "│ Ionian  ");  // shown at opening
  EXPECT_EQ(p.windows().active(), 71);

  show_formula(" 1  3  5 ");
  ASSERT_EQ(choose_after(1), 2);  // Minor has no tag: nothing changes
  EXPECT_EQ(bottom_row().substr(0, 9), " 1  3  5 ");
  ASSERT_EQ(choose_after(1), 3);
  EXPECT_EQ(bottom_row(), kHint + std::string(70 - kHint.size(), ' ') + "│ Mixolydi");
  ASSERT_EQ(choose_after(1), 4);  // Plain has no tag: the last tag stays
  EXPECT_EQ(tag_field(), "│ Mixolydi");
  EXPECT_EQ(p.windows().active(), 71);
}

TEST_F(ItemTagTest, WithoutTagsInTheCatalogueTheStatusLineNeverChanges) {
  catalogue = folder.load("scale(\"A\",[1])\nscale(\"B\",[2])\n");
  // The names must be fetched again after the reload, or the list would still hold the first
  // catalogue's entries.
  items = catalogue.item_names();
  const platform::ScreenBuffer before = p.screen();
  for (int index : {0, 1}) show(index);
  EXPECT_EQ(p.screen(), before);
}

}  // namespace
