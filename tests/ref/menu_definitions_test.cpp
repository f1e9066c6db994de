/*
 * Checks how menu definitions held as facts steer a menu: the general section stores the name of
 * the current menu, and the menu section holds its definition and its quick keys. The first group
 * calls menu_help_topic and menu_quick_key directly; the second runs a real Longmenu over the same
 * facts to see which keys reach them. A quick key that is found leaves its action as a fact in the
 * menu section, and that is what the tests read back. Facts must be loaded before the lookup or
 * the menu that uses them.
 */
#include <gtest/gtest.h>

#include "headless_screen.h"
#include "platform/error_numbers.h"
#include "platform/facts/fact_loader.h"
#include "platform/caught_error.h"
#include "ref/longmenu.h"
#include "ref/tdoms.h"

namespace {

using namespace testing_support;
using ref::Key;

// Loads facts from text into the two sections of one headless screen and reads back the recorded
// actions.
class MenuDefinitionsTest : public testing::Test {
 protected:
  void general_facts(std::string_view text) { platform::load_fact_text(s.general, text, "general"); }
  void menu_facts(std::string_view text) { platform::load_fact_text(s.menus, text, "menus"); }

  // A menu "edit" with help topic "editing" and F5 and Alt-Q bound to actions.
  void define_edit_menu(std::string_view kind) {
    // `kind` is what decides about the quick keys: with "quick_keys" the three bindings work, with
    // "plain" they are switched off though their facts are present.
    menu_facts("menu_def(\"edit\",control(\"" + std::string(kind) +
               "\",\"editing\",\"\"),long(1,1,12,31,30,\" Edit \",0),[\"Cut\",\"Paste\"])\n"
               "menu_quick_key_def(fkey(5),\"save\")\n"
               "menu_quick_key_def(alt('Q'),\"quit\")\n"
               "menu_quick_key_def(char('a'),\"again\")\n");
  }

  // The texts come in the order in which the quick keys were found, so a test can compare a
  // sequence of lookups.
  std::vector<std::string> actions() const {
    std::vector<std::string> texts;
    for (const platform::Fact& fact : s.menus.facts(ref::kind::kMenuAction)) {
      texts.emplace_back(fact.fields[0].as_string());
    }
    return texts;
  }

  HeadlessScreen s;
};

TEST_F(MenuDefinitionsTest, WithoutACurrentMenuNameNothingIsFound) {
  define_edit_menu("quick_keys");
  EXPECT_EQ(ref::menu_help_topic(s.definitions()), std::nullopt);
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::fkey(5)));
  EXPECT_TRUE(actions().empty());
}

TEST_F(MenuDefinitionsTest, AMenuNameStoredAsAnIntegerIsNoName) {
  define_edit_menu("quick_keys");
  // The name must be stored as a str term; an int under "menuname" counts as no name, so neither
  // the topic nor the bindings are found.
  general_facts("stored(\"menuname\",int(3))\n");
  EXPECT_EQ(ref::menu_help_topic(s.definitions()), std::nullopt);
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::fkey(5)));
}

TEST_F(MenuDefinitionsTest, QuickKeysAreBoundByKeyTermEquality) {
  define_edit_menu("quick_keys");
  general_facts("stored(\"menuname\",str(\"edit\"))\n");
  EXPECT_EQ(ref::menu_help_topic(s.definitions()), "editing");
  EXPECT_TRUE(ref::menu_quick_key(s.definitions(), Key::fkey(5)));
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::fkey(6)));
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::alt('W')));
  EXPECT_TRUE(ref::menu_quick_key(s.definitions(), Key::alt('Q')));
  // Characters are compared as typed, so the binding of "a" does not answer to "A".
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::character('A')));
  EXPECT_TRUE(ref::menu_quick_key(s.definitions(), Key::character('a')));
  // One action for each of the three lookups that succeeded; the misses in between recorded
  // nothing.
  EXPECT_EQ(actions(), (std::vector<std::string>{"save", "quit", "again"}));
}

TEST_F(MenuDefinitionsTest, OtherKindsSwitchQuickKeysOffButKeepTheHelpTopic) {
  define_edit_menu("plain");
  general_facts("stored(\"menuname\",str(\"edit\"))\n");
  EXPECT_EQ(ref::menu_help_topic(s.definitions()), "editing");
  EXPECT_FALSE(ref::menu_quick_key(s.definitions(), Key::fkey(5)));
  EXPECT_TRUE(actions().empty());
}

TEST_F(MenuDefinitionsTest, TheFirstStoredNameWithADefinitionIsTheCurrentMenu) {
  define_edit_menu("quick_keys");
  // "view" has no menu_def, so the search passes over it, and over the fact with another name,
  // until it reaches "edit".
  general_facts("stored(\"menuname\",str(\"view\"))\nstored(\"other\",str(\"x\"))\n"
                "stored(\"menuname\",str(\"edit\"))\n");
  EXPECT_EQ(ref::menu_help_topic(s.definitions()), "editing");
  EXPECT_TRUE(ref::menu_quick_key(s.definitions(), Key::fkey(5)));
}

class MenuWithDefinitions : public MenuDefinitionsTest {
 protected:
  // The menu shows the main menu's items, not the "Cut" and "Paste" of the definition: the link
  // between the two is just the stored name. The menu is gone on return, so one call gives one
  // choice.
  std::optional<int> run_main_menu() {
    ref::Longmenu menu(s.platform, s.definitions(), [this](int index, const ref::Items&) { hooks.push_back(index); },
                       main_menu_spec());
    return menu.next();
  }
  std::vector<int> hooks;
};

TEST_F(MenuWithDefinitions, BoundQuickKeyChoosesTheHighlightedItemAndRecordsItsAction) {
  define_edit_menu("quick_keys");
  general_facts("stored(\"menuname\",str(\"edit\"))\n");
  s.press(scan::kDown);
  s.press(scan::kF6);  // not bound: ignored
  s.press(scan::kF5);
  EXPECT_EQ(run_main_menu(), 2);
  EXPECT_EQ(actions(), std::vector<std::string>{"save"});
  // Opening, Down and the ignored F6 each call the hook; the bound F5 chooses item 2 where the
  // highlight stands, without another call.
  EXPECT_EQ(hooks, (std::vector<int>{0, 1, 1}));
}

TEST_F(MenuWithDefinitions, ALetterThatFindsNoItemGoesOnToTheQuickKeys) {
  define_edit_menu("quick_keys");
  general_facts("stored(\"menuname\",str(\"edit\"))\n");
  s.press(scan::kDown);
  // Items are tried first, and only a letter that matches none is looked up as a quick key, which
  // then chooses the highlighted item.
  s.type("a");  // no item contains "A" or starts with "a"
  EXPECT_EQ(run_main_menu(), 2);
  EXPECT_EQ(actions(), std::vector<std::string>{"again"});
}

TEST_F(MenuWithDefinitions, WithQuickKeysOffF5IsIgnoredAndF1ShowsHelpWithoutMoving) {
  define_edit_menu("plain");
  general_facts("stored(\"menuname\",str(\"edit\"))\n");
  s.press(scan::kF5);
  s.press(scan::kF1);
  s.type("\r");
  EXPECT_EQ(run_main_menu(), 1);
  EXPECT_TRUE(actions().empty());
  EXPECT_EQ(hooks, (std::vector<int>{0, 0}));  // opening and the ignored F5; F1 found its topic
}

TEST(MenuDefinitionSections, DeclareTheKindsWithTheirFieldTypes) {
  platform::FactSection quick_keys = ref::make_quick_key_definitions();
  platform::load_fact_text(quick_keys, "quick_key_def(ctrl('X'),\"message\",stop)\nquick_key_def(cr,\"x\",go)\n",
                           "quick keys");
  ASSERT_EQ(quick_keys.facts(ref::kind::kQuickKeyDef).size(), 2u);
  // The key read back from its term equals the one built in code, so lookups can compare keys from
  // a file with keys from the keyboard.
  EXPECT_EQ(ref::key_from_term(quick_keys.facts(ref::kind::kQuickKeyDef)[0].fields[0].as_term()), Key::ctrl('X'));
  // The section knows the names a key term may have: cr is one of them, enter is not, so the text
  // is refused as a syntax error.
  EXPECT_EQ(error_number_of([&] {
              platform::load_fact_text(quick_keys, "quick_key_def(enter,\"x\",go)\n", "quick keys");
            }),
            platform::error::kFactSyntax);
  platform::FactSection general = ref::make_general_store();
  // A stored value may be a real as well as the str and int used above.
  platform::load_fact_text(general, "stored(\"volume\",real(2.5))\nflag(\"window\")\n", "general");
  EXPECT_EQ(general.size(), 2u);
}

}  // namespace
