/*
 * Feeds raw terminal bytes to KeyDecoder and compares the result with PC keyboard codes: one code
 * for a character, or 0 and then a scan code for keys such as arrows. feed takes the bytes in
 * pieces of any size, next hands out finished codes, waiting tells that an unfinished sequence is
 * held back, and timeout stands for the pause that settles it. The first tests rely on the
 * built-in tables; the later ones also give the decoder a list of declared keys, made up or taken
 * from terminfo, which come before those tables.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/terminal/terminal_capabilities.h"

namespace platform {
namespace {

using namespace std::string_literals;
using Codes = std::vector<int>;

// One row of a table: what labels the failure message, and codes is the complete output wanted.
// bytes is a std::string so that it can hold a NUL, but a row needs the s suffix for that, since a
// plain literal would be cut off there.
struct Case {
  const char* what;
  std::string bytes;
  Codes codes;
};

// What terminals send, and the PC codes it must give. Each case is complete in itself:
// it needs no pause to be recognised.
const std::vector<Case> kCases = {
    // Characters.
    {"Enter (CR)", "\r", {13}},
    {"Ctrl-J (LF) is code 10, not Enter", "\n", {10}},
    {"Tab", "\t", {9}},
    {"Backspace", "\x7f", {8}},
    {"Ctrl-Backspace (^H)", "\x08", {127}},
    {"Ctrl-C", "\x03", {3}},
    {"Ctrl-X", "\x18", {24}},
    {"Ctrl-Z", "\x1a", {26}},
    {"Ctrl-S", "\x13", {19}},
    {"Ctrl-Q", "\x11", {17}},
    {"Ctrl-A", "\x01", {1}},
    {"letters keep their case", "aA ", {97, 65, 32}},
    {"Ctrl-Space (NUL)", "\0"s, {0, 3}},
    // xterm, and tmux/screen, which send the same.
    {"xterm Up", "\x1b[A", {0, 72}},
    {"xterm Down", "\x1b[B", {0, 80}},
    {"xterm Right", "\x1b[C", {0, 77}},
    {"xterm Left", "\x1b[D", {0, 75}},
    {"xterm Up, cursor keys in application mode", "\x1bOA", {0, 72}},
    {"xterm Left, cursor keys in application mode", "\x1bOD", {0, 75}},
    {"xterm Home", "\x1b[H", {0, 71}},
    {"xterm End", "\x1b[F", {0, 79}},
    {"xterm Home, application mode", "\x1bOH", {0, 71}},
    {"xterm End, application mode", "\x1bOF", {0, 79}},
    {"tmux Home", "\x1b[1~", {0, 71}},
    {"tmux End", "\x1b[4~", {0, 79}},
    {"Insert", "\x1b[2~", {0, 82}},
    {"Delete", "\x1b[3~", {0, 83}},
    {"PgUp", "\x1b[5~", {0, 73}},
    {"PgDn", "\x1b[6~", {0, 81}},
    {"Shift-Tab", "\x1b[Z", {0, 15}},
    {"Shift-Up is Up", "\x1b[1;2A", {0, 72}},
    {"Ctrl-Left", "\x1b[1;5D", {0, 115}},
    {"Ctrl-Right", "\x1b[1;5C", {0, 116}},
    {"Ctrl-End", "\x1b[1;5F", {0, 117}},
    {"Ctrl-PgDn", "\x1b[6;5~", {0, 118}},
    {"Ctrl-Home", "\x1b[1;5H", {0, 119}},
    {"Ctrl-Home with the key's number left out: an empty parameter is 1", "\x1b[;5~", {0, 119}},
    {"Ctrl-PgUp", "\x1b[5;5~", {0, 132}},
    {"Ctrl-Up", "\x1b[1;5A", {0, 141}},
    {"Ctrl-Left, old xterm form", "\x1b[5D", {0, 115}},
    {"F1", "\x1bOP", {0, 59}},
    {"F4", "\x1bOS", {0, 62}},
    {"F5", "\x1b[15~", {0, 63}},
    {"F6", "\x1b[17~", {0, 64}},
    {"F10", "\x1b[21~", {0, 68}},
    {"F11", "\x1b[23~", {0, 133}},
    {"F12", "\x1b[24~", {0, 134}},
    {"Shift-F1", "\x1b[1;2P", {0, 84}},
    {"Shift-F5", "\x1b[15;2~", {0, 88}},
    {"Shift-F10", "\x1b[21;2~", {0, 93}},
    {"Ctrl-F1", "\x1b[1;5P", {0, 94}},
    {"Ctrl-F10", "\x1b[21;5~", {0, 103}},
    {"Alt-F1", "\x1b[1;3P", {0, 104}},
    {"Alt-F10", "\x1b[21;3~", {0, 113}},
    {"Shift-F11", "\x1b[23;2~", {0, 135}},
    {"Ctrl-F12", "\x1b[24;5~", {0, 138}},
    {"Ctrl-Shift-F1: Ctrl wins over Shift", "\x1b[1;6P", {0, 94}},
    {"Alt-Ctrl-Left: Alt wins over Ctrl", "\x1b[1;7D", {0, 155}},
    {"Meta counts as Alt", "\x1b[1;9A", {0, 152}},
    {"Ctrl-F1, old xterm SS3 form", "\x1bO5P", {0, 94}},
    {"vt220 F1", "\x1b[11~", {0, 59}},
    {"vt220 F4", "\x1b[14~", {0, 62}},
    {"keypad Enter, application mode", "\x1bOM", {13}},
    {"keypad 7, application mode", "\x1bOw", {'7'}},
    // Linux console.
    {"linux F1", "\x1b[[A", {0, 59}},
    {"linux F5", "\x1b[[E", {0, 63}},
    {"linux Shift-F3", "\x1b[25~", {0, 86}},
    {"linux Shift-F10", "\x1b[34~", {0, 93}},
    // rxvt.
    {"rxvt Home", "\x1b[7~", {0, 71}},
    {"rxvt End", "\x1b[8~", {0, 79}},
    {"rxvt Ctrl-PgUp", "\x1b[5^", {0, 132}},
    {"rxvt Ctrl-Home", "\x1b[7^", {0, 119}},
    {"rxvt Shift-F5", "\x1b[15$", {0, 88}},
    {"rxvt Ctrl-Shift-F1", "\x1b[11@", {0, 94}},
    {"rxvt Shift-Delete", "\x1b[3$", {0, 83}},
    {"rxvt Shift-F11", "\x1b[23$", {0, 135}},
    {"rxvt Shift-Up", "\x1b[a", {0, 72}},
    {"rxvt Ctrl-Left", "\x1bOd", {0, 115}},
    // Alt with a letter or digit: the PC scan code of that key.
    {"Alt-Q", "\x1bq", {0, 16}},
    {"Alt-Shift-Q", "\x1bQ", {0, 16}},
    {"Alt-P", "\x1bp", {0, 25}},
    {"Alt-A", "\x1b" "a", {0, 30}},
    {"Alt-K", "\x1bk", {0, 37}},
    {"Alt-L", "\x1bl", {0, 38}},
    {"Alt-Z", "\x1bz", {0, 44}},
    {"Alt-M", "\x1bm", {0, 50}},
    {"Alt-1", "\x1b" "1", {0, 120}},
    {"Alt-6", "\x1b" "6", {0, 125}},
    {"Alt-7", "\x1b" "7", {0, 126}},
    {"Alt-0", "\x1b" "0", {0, 129}},
    {"Alt-minus", "\x1b-", {0, 130}},
    // Esc typed ahead of another key.
    {"Esc then Enter", "\x1b\r", {27, 13}},
    {"Esc then Backspace", "\x1b\x7f", {27, 8}},
    {"Esc then Down", "\x1b\x1b[B", {27, 0, 80}},
    {"Esc then Alt-X", "\x1b\x1bx", {27, 0, 45}},
    // UTF-8 and other bytes of 128 and above.
    {"e acute", "\xc3\xa9", {130}},
    {"light shade", "\xe2\x96\x91", {176}},
    {"no-break space", "\xc2\xa0", {255}},
    {"a character code page 437 lacks", "\xe2\x82\xac" "x", {'x'}},
    {"a note sign is not Enter", "\xe2\x99\xaa" "x", {'x'}},
    {"a Latin-1 byte before a letter", "\xe9" "a", {233, 'a'}},
    {"a stray continuation byte", "\x80", {128}},
    {"an overlong encoding", "\xc0\xaf", {192, 175}},
    {"an overlong three-byte encoding", "\xe0\x80\xaf", {224, 128, 175}},
    {"an overlong three-byte encoding of a letter code page 437 has", "\xe0\x83\x87", {224, 131, 135}},
    {"an encoded surrogate", "\xed\xa0\x80", {237, 160, 128}},
    {"a broken character before Esc-Up", "\xc3\x1b[A", {195, 0, 72}},
    // Sequences that are not keys vanish whole.
    {"bracketed paste start", "\x1b[200~x", {'x'}},
    {"a mouse report", "\x1b[<0;10;5Mx", {'x'}},
    {"a device attributes reply", "\x1b[?1;2cx", {'x'}},
    {"an unknown key number", "\x1b[99~x", {'x'}},
    {"an unknown final byte", "\x1b[1;5Xx", {'x'}},
    {"an unknown SS3 key", "\x1bO5Zx", {'x'}},
    {"an unknown Linux console key", "\x1b[[Zx", {'x'}},
    {"an intermediate byte", "\x1b[2 qx", {'x'}},
    {"too many parameters", "\x1b[1;2;3Ax", {'x'}},
    {"an endless sequence", "\x1b[" + std::string(100, '1') + "~x", {'x'}},
    {"an endless SS3 sequence", "\x1bO" + std::string(100, '1') + "Px", {'x'}},
    {"a private mode report", "\x1b[?1;2$yx", {'x'}},
    {"a mode report", "\x1b[12;2$yx", {'x'}},
    {"a $ after a number that is no key", "\x1b[99$yx", {'x'}},
    {"a sequence cut short by the next", "\x1b[1;\x1b[A", {0, 72}},
    {"a sequence cut short by Enter", "\x1b[1\r", {13}},
};

// Drains the decoder. The loop tests whether there is a code and not its value, because 0 is a
// real code, the first of each extended key.
Codes take_all(KeyDecoder& decoder) {
  Codes codes;
  while (auto code = decoder.next()) codes.push_back(*code);
  return codes;
}

TEST(KeyDecoder, TerminalSequencesGiveThePcCodes) {
  // In xterm sequences the number after the semicolon is 1 plus Shift 1, Alt 2, Ctrl 4 and Meta 8.
  // So 1;6P is 5, Ctrl with Shift, and gives Ctrl-F1 (94), while 1;7D is 6, Alt with Ctrl, and
  // gives Alt-Left (155). Malformed UTF-8 comes out byte by byte: e0 83 87 would decode to U+00C7,
  // which code page 437 has, but its overlong form is refused and gives 224, 131, 135.
  for (const Case& c : kCases) {
    KeyDecoder decoder;
    decoder.feed(c.bytes);
    EXPECT_EQ(take_all(decoder), c.codes) << c.what;
    // The row must be settled without a timeout, so nothing may be held back.
    EXPECT_FALSE(decoder.waiting()) << c.what;
  }
}

TEST(KeyDecoder, KeysTypedAheadArriveInOrder) {
  std::string stream;
  Codes expected;
  // Joins all rows into one stream. The codes can simply be joined as well, because no row leaves
  // the decoder waiting; a sequence that took one byte too many or too few would spoil the row
  // after it.
  for (const Case& c : kCases) {
    stream += c.bytes;
    expected.insert(expected.end(), c.codes.begin(), c.codes.end());
  }
  KeyDecoder decoder;
  decoder.feed(stream);
  EXPECT_EQ(take_all(decoder), expected);
}

TEST(KeyDecoder, BytesSplitAcrossReadsDecodeTheSame) {
  KeyDecoder decoder;
  // The s suffix matters: looping over a plain literal would include its closing NUL, which
  // decodes as Ctrl-Space and would add 0, 3. The bytes are Ctrl-Left, e acute and F1.
  for (char byte : "\x1b[1;5D\xc3\xa9\x1bOP"s) decoder.feed(static_cast<std::uint8_t>(byte));
  EXPECT_EQ(take_all(decoder), (Codes{0, 115, 130, 0, 59}));
}

TEST(KeyDecoder, UnfinishedInputWaitsForThePauseThatEndsIt) {
  struct Pending {
    const char* what;
    std::string bytes;
    Codes codes;
  };
  // What the pause makes of held bytes depends on how far they got. Esc alone, or Esc with one
  // more character, is a key in itself (27, or Alt with that character); a longer sequence cut off
  // is dropped; an incomplete UTF-8 character gives its bytes as they are.
  const std::vector<Pending> pending = {
      {"a lone Esc", "\x1b", {27}},
      {"Alt-[", "\x1b[", {0, 26}},
      {"Alt-Shift-O", "\x1bO", {0, 24}},
      {"a sequence cut off", "\x1b[1;5", {}},
      {"a Linux console sequence cut off", "\x1b[[", {}},
      {"a UTF-8 lead byte alone", "\xc3", {195}},
      {"two bytes of a three-byte character", "\xe2\x96", {226, 150}},
  };
  for (const Pending& p : pending) {
    KeyDecoder decoder;
    decoder.feed(p.bytes);
    EXPECT_TRUE(decoder.waiting()) << p.what;
    // No code may come out early: had the Esc been given at once, the rest of an arrow key would
    // arrive as plain letters.
    EXPECT_FALSE(decoder.has_code()) << p.what;
    decoder.timeout();
    EXPECT_FALSE(decoder.waiting()) << p.what;
    EXPECT_EQ(take_all(decoder), p.codes) << p.what;
  }
}

TEST(KeyDecoder, AfterThePauseTheNextBytesStartAfresh) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  decoder.timeout();
  // Without the timeout before it this would complete Esc [ A and give Up; now it is two ordinary
  // characters.
  decoder.feed("[A");
  EXPECT_EQ(take_all(decoder), (Codes{27, '[', 'A'}));
  decoder.timeout();  // nothing pending: no effect
  EXPECT_FALSE(decoder.has_code());
}

TEST(KeyDecoder, TerminalWhoseBackspaceSendsCtrlH) {
  // The argument is the byte that this terminal's Backspace key sends. With 8 the two bytes swap
  // roles compared with the table above: 8 gives Backspace (8), and 7f gives Ctrl-Backspace (127).
  KeyDecoder decoder(8);
  decoder.feed("\x08\x7f");
  EXPECT_EQ(take_all(decoder), (Codes{8, 127}));
}

// A made-up terminal whose strings the built-in tables read otherwise: vt52-style cursor
// keys, and a function key of three bytes.
const std::vector<DeclaredKey> kOddTerminal = {
    {"kcuu1", "\x1b" "A", 72},
    {"kcud1", "\x1b" "B", 80},
    {"kf5", "\x1b?t", 63},
    {"kbs", "\x08", 8},        // not an escape sequence: never learned
    {"kf13", "\x1b[25~", 84, true},  // the built-in tables know this string
};

TEST(KeyDecoderLearned, DeclaredStringsComeFirstAndTheTablesServeTheRest) {
  // Esc A would be Alt-A (30) by the built-in tables, but the declaration makes it Up (72). Esc ?
  // x starts like the declared Esc ? t and then departs from it, so the held part becomes Alt-?
  // (53) and x is read afresh. Esc [25~ is declared as 84 but marked as varying, so the tables' 86
  // stands.
  const std::vector<Case> cases = {
      {"a declared cursor key", "\x1b" "A", {0, 72}},
      {"a declared three-byte key", "\x1b?t", {0, 63}},
      {"a string only the tables know", "\x1b[B", {0, 80}},
      {"Alt with a letter nothing declares", "\x1bq", {0, 16}},
      {"Esc typed ahead of a declared key", "\x1b\x1b" "B", {27, 0, 80}},
      {"a prefix of a declared key, then another key", "\x1b?x", {0, 53, 'x'}},
      {"a control character is not learned", "\x08", {127}},
      {"the tables' reading of a varying capability stands", "\x1b[25~", {0, 86}},
      {"a broken sequence, then a declared key", "\x1b[1\x1b" "A", {0, 72}},
  };
  for (const Case& c : cases) {
    // 127 is the Backspace byte here, which is why the undeclared reading of 8 is Ctrl-Backspace.
    KeyDecoder decoder(127, kOddTerminal);
    decoder.feed(c.bytes);
    EXPECT_EQ(take_all(decoder), c.codes) << c.what;
    EXPECT_FALSE(decoder.waiting()) << c.what;
  }
}

TEST(KeyDecoderLearned, APrefixWaitsForThePauseLikeALoneEsc) {
  KeyDecoder decoder(127, kOddTerminal);
  decoder.feed("\x1b?");
  EXPECT_TRUE(decoder.waiting());
  decoder.timeout();
  EXPECT_EQ(take_all(decoder), (Codes{0, 53})) << "Alt-?";
  // The first Esc is followed by another, which could still begin a key of its own; the pause
  // settles both as 27.
  decoder.feed("\x1b\x1b");
  decoder.timeout();
  EXPECT_EQ(take_all(decoder), (Codes{27, 27}));
}

// The terminals terminfo describes: every key string an entry declares gives one key, and
// the one it declares (where terminals read a capability differently, the built-in one).
class TerminfoKeys : public testing::TestWithParam<const char*> {};

// The decoder gets the terminal's whole list and not just the key under test, so two declared
// strings that get in each other's way show up here.
TEST_P(TerminfoKeys, EveryDeclaredStringGivesItsKey) {
  const std::vector<DeclaredKey> declared = capabilities_for(GetParam(), nullptr).keys;
  if (declared.empty()) GTEST_SKIP() << GetParam() << " is not in this machine's terminfo database";
  for (const DeclaredKey& key : declared) {
    KeyDecoder decoder(127, declared);
    decoder.feed(key.sequence);
    // Fails if a declared string is also the start of a longer one, as the decoder would then hold
    // it back for more.
    EXPECT_FALSE(decoder.waiting()) << key.capability;
    const Codes codes = take_all(decoder);
    if (key.numbering_varies) {
      // The tables may number such a key differently from the entry, so only the shape is checked:
      // 0 and one scan code. The size is tested first so that codes[0] is not read from an empty
      // vector.
      EXPECT_TRUE(codes.size() == 2 && codes[0] == 0) << key.capability;
    } else {
      EXPECT_EQ(codes, (Codes{0, key.scan})) << key.capability;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminfoKeys,
                         testing::Values("xterm", "rxvt-unicode", "linux", "screen", "vt220", "vt52"));

// A plain test may share the suite's name, because the parameterised one is registered with the
// prefix Terminals/.
TEST(TerminfoKeys, WhatTheEntriesDeclare) {
  struct Row {
    const char* term;
    const char* capability;
    Codes codes;
  };
  // The same capability can mean different keys: kf13 is Shift-F1 (84) on xterm, which counts
  // twelve function keys before the shifted ones, and Shift-F3 (86) on rxvt-unicode, which counts
  // ten.
  const std::vector<Row> rows = {
      {"xterm", "kcuf1", {0, 77}},         {"xterm", "kf13", {0, 84}},  // Shift-F1
      {"xterm", "kf24", {0, 136}},         {"xterm", "kLFT5", {0, 115}},
      {"rxvt-unicode", "kDC", {0, 83}},    {"rxvt-unicode", "kf13", {0, 86}},  // its Shift-F3
      {"rxvt-unicode", "kUP5", {0, 141}},  {"linux", "kcbt", {0, 15}},
      {"linux", "kf5", {0, 63}},           {"screen", "kend", {0, 79}},
      {"vt220", "kf20", {0, 93}},          {"vt52", "kcuu1", {0, 72}},
      {"vt52", "kf1", {0, 59}},
  };
  for (const Row& row : rows) {
    const std::vector<DeclaredKey> declared = capabilities_for(row.term, nullptr).keys;
    // Passes over this row only, so that terminals the machine does know are still checked.
    if (declared.empty()) continue;  // not on this machine
    auto key = std::find_if(declared.begin(), declared.end(),
                            [&](const DeclaredKey& k) { return k.capability == row.capability; });
    // Has to stop the test, since the iterator is dereferenced just below.
    ASSERT_NE(key, declared.end()) << row.term << " " << row.capability;
    KeyDecoder decoder(127, declared);
    decoder.feed(key->sequence);
    EXPECT_EQ(take_all(decoder), row.codes) << row.term << " " << row.capability;
  }
}

}  // namespace
}  // namespace platform
