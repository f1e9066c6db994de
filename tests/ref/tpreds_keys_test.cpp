/*
 * Checks the way from keyboard codes to Key values and from there to terms of the fact store and
 * back. read_key takes one code, or two when the first is 0, and looks them up in a character
 * table or an extended table. It switches break off while it waits and back on after a successful
 * read. to_term and key_from_term convert between a key and its term, and reject terms that do not
 * fit the key domain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "headless_screen.h"
#include "ref/tdoms.h"
#include "ref/tpreds.h"

namespace {

using ref::Key;
using ref::KeyTag;
using testing_support::HeadlessScreen;

struct KeyCase {
  std::vector<std::uint8_t> codes;  // what the keyboard delivers; 0 starts an extended key
  Key key;
};

// Lets the test framework print a failing case as its key. It has to be in the namespace of
// KeyCase to be found.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.key; }

class ReadKey : public testing::TestWithParam<KeyCase> {};

TEST_P(ReadKey, MapsCodesToKeyTerms) {
  HeadlessScreen s;
  for (std::uint8_t code : GetParam().codes) s.keys().push_code(code);
  const std::optional<Key> key = ref::read_key(s.platform);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, GetParam().key);
  // Equality ignores the argument of tags that carry none, so it is compared separately here: a
  // plain key such as cr has to come back with argument 0.
  EXPECT_EQ(key->arg, GetParam().key.arg);
  // Both codes of an extended key must be used up, or the second would be read as a key of its
  // own.
  EXPECT_TRUE(s.keys().exhausted());
}

// Most control codes have a tag of their own or stay characters; code 24 becomes Ctrl with the
// letter 'X', which is 24 + 64 = 88. Codes above 127 must keep their value and not turn negative.
INSTANTIATE_TEST_SUITE_P(
    CharacterTable, ReadKey,
    testing::Values(KeyCase{{13}, {KeyTag::cr}}, KeyCase{{27}, {KeyTag::esc}}, KeyCase{{3}, {KeyTag::break_}},
                    KeyCase{{9}, {KeyTag::tab}}, KeyCase{{8}, {KeyTag::bdel}},
                    KeyCase{{127}, {KeyTag::ctrlbdel}}, KeyCase{{24}, Key::ctrl('X')},
                    KeyCase{{1}, Key::character(1)}, KeyCase{{10}, Key::character(10)},
                    KeyCase{{' '}, Key::character(' ')}, KeyCase{{'a'}, Key::character('a')},
                    KeyCase{{'A'}, Key::character('A')}, KeyCase{{200}, Key::character(200)},
                    KeyCase{{255}, Key::character(255)}));

// The plain function keys are code - 58, so 59 is 1 and 68 is 10. The other three blocks follow
// one another from 84 and are code - 73, so 84 is 11 and 113 is 40. Codes without an entry give
// otherspec, which still counts as a successful read.
INSTANTIATE_TEST_SUITE_P(
    ExtendedTable, ReadKey,
    testing::Values(
        KeyCase{{0, 15}, {KeyTag::btab}}, KeyCase{{0, 83}, {KeyTag::del}}, KeyCase{{0, 82}, {KeyTag::ins}},
        KeyCase{{0, 72}, {KeyTag::up}}, KeyCase{{0, 80}, {KeyTag::down}}, KeyCase{{0, 75}, {KeyTag::left}},
        KeyCase{{0, 77}, {KeyTag::right}}, KeyCase{{0, 73}, {KeyTag::pgup}}, KeyCase{{0, 81}, {KeyTag::pgdn}},
        KeyCase{{0, 79}, {KeyTag::end}}, KeyCase{{0, 71}, {KeyTag::home}},
        KeyCase{{0, 115}, {KeyTag::ctrlleft}}, KeyCase{{0, 116}, {KeyTag::ctrlright}},
        KeyCase{{0, 117}, {KeyTag::ctrlend}}, KeyCase{{0, 118}, {KeyTag::ctrlpgdn}},
        KeyCase{{0, 119}, {KeyTag::ctrlhome}}, KeyCase{{0, 132}, {KeyTag::ctrlpgup}},
        // Function keys: plain, Shift, Ctrl and Alt blocks, both ends of each.
        KeyCase{{0, 59}, Key::fkey(1)}, KeyCase{{0, 68}, Key::fkey(10)}, KeyCase{{0, 84}, Key::fkey(11)},
        KeyCase{{0, 93}, Key::fkey(20)}, KeyCase{{0, 94}, Key::fkey(21)}, KeyCase{{0, 103}, Key::fkey(30)},
        KeyCase{{0, 104}, Key::fkey(31)}, KeyCase{{0, 113}, Key::fkey(40)},
        // Alt with letters and digits; Alt-L and Alt-7 are not in the table.
        KeyCase{{0, 16}, Key::alt('Q')}, KeyCase{{0, 25}, Key::alt('P')}, KeyCase{{0, 30}, Key::alt('A')},
        KeyCase{{0, 37}, Key::alt('K')}, KeyCase{{0, 44}, Key::alt('Z')}, KeyCase{{0, 50}, Key::alt('M')},
        KeyCase{{0, 120}, Key::alt('1')}, KeyCase{{0, 125}, Key::alt('6')},
        KeyCase{{0, 38}, {KeyTag::otherspec}}, KeyCase{{0, 126}, {KeyTag::otherspec}},
        // F11, F12, Ctrl-Up and codes between the blocks.
        KeyCase{{0, 133}, {KeyTag::otherspec}}, KeyCase{{0, 134}, {KeyTag::otherspec}},
        KeyCase{{0, 141}, {KeyTag::otherspec}}, KeyCase{{0, 114}, {KeyTag::otherspec}},
        KeyCase{{0, 0}, {KeyTag::otherspec}},
        // Alt-[ and Alt-{: extended code 26 is a key, not the Ctrl-Z that ends input.
        KeyCase{{0, 26}, {KeyTag::otherspec}}));

TEST(ReadKeyBreakSwitch, IsOffWhileWaitingAndRestoredAfterwards) {
  HeadlessScreen s;
  s.platform.set_break_switch("on");
  s.type("a");
  ASSERT_TRUE(ref::read_key(s.platform));
  EXPECT_EQ(s.platform.break_switch(), "on");
}

TEST(ReadKeyBreakSwitch, StaysOffWhenTheReadFails) {
  HeadlessScreen s;
  s.platform.set_break_switch("on");
  s.keys().push_code(testing_support::kCtrlZ);
  EXPECT_FALSE(ref::read_key(s.platform));
  // The failed read returns before the switch is put back, so a caller that goes on after a
  // failure finds it off.
  EXPECT_EQ(s.platform.break_switch(), "off");
}

TEST(ReadKeyFailure, EndedInputAndAnExtendedKeyCutShortFail) {
  HeadlessScreen s;
  EXPECT_FALSE(ref::read_key(s.platform));
  // The 0 announces an extended key whose second code does not come; this has to fail rather than
  // give a key for 0 alone.
  s.keys().push_code(0);
  EXPECT_FALSE(ref::read_key(s.platform));
}

TEST(ReadKeyOrder, KeysTypedAheadComeBackInTypingOrder) {
  HeadlessScreen s;
  s.type("x");
  s.press(testing_support::scan::kUp);
  EXPECT_EQ(ref::read_key(s.platform), Key::character('x'));
  EXPECT_EQ(ref::read_key(s.platform), Key{KeyTag::up});
}

TEST(KeyEquality, ComparesArgumentsOnlyForTheTagsThatCarryOne) {
  EXPECT_EQ(Key::fkey(5), Key::fkey(5));
  EXPECT_NE(Key::fkey(5), Key::fkey(6));
  EXPECT_NE(Key::character('a'), Key::character('A'));
  EXPECT_NE(Key::alt('Q'), Key::ctrl('Q'));
  // A key without an argument may hold a leftover number, and that must not make it a different
  // key.
  EXPECT_EQ((Key{KeyTag::cr, 0}), (Key{KeyTag::cr, 7}));
  EXPECT_NE(Key{KeyTag::cr}, Key{KeyTag::esc});
}

TEST(KeyTerm, EveryAlternativeRoundTripsThroughTheFactStore) {
  const auto domain = ref::key_domain();
  // The count is fixed here on purpose to match the key tags: a new alternative in the domain has
  // to be added to this number too.
  ASSERT_EQ(domain->alternatives.size(), 28u);
  for (const ref::KeyAlternative& alternative : ref::key_alternatives()) {
    // 'Q' serves all the alternatives with an argument, since it is valid as a character and, as
    // 81, as an integer. The others get 0.
    const Key key{alternative.tag, alternative.argument == ref::KeyArgument::None ? 0 : 'Q'};
    const platform::Term term = ref::to_term(key);
    EXPECT_EQ(term.functor, alternative.name);
    EXPECT_TRUE(platform::has_type(term, platform::Type::of(domain))) << ref::key_text(key);
    EXPECT_EQ(ref::key_from_term(term), key);
  }
  // Arguments differ in type, which equality of keys does not show: a character is stored as
  // platform::Char, a function key's number as a 16-bit integer.
  EXPECT_EQ(ref::to_term(Key::character('a')),
            (platform::Term{"char", {platform::Char{'a'}}}));
  EXPECT_EQ(ref::to_term(Key::fkey(10)), (platform::Term{"fkey", {std::int16_t{10}}}));
}

TEST(KeyTerm, TermsThatAreNoKeyGiveNothing) {
  // In turn: an unknown name, a missing argument, an integer where a character belongs, and an
  // argument on a key that takes none.
  EXPECT_FALSE(ref::key_from_term({"enter", {}}));
  EXPECT_FALSE(ref::key_from_term({"fkey", {}}));
  EXPECT_FALSE(ref::key_from_term({"char", {std::int16_t{65}}}));
  EXPECT_FALSE(ref::key_from_term({"cr", {std::int16_t{1}}}));
}

}  // namespace
