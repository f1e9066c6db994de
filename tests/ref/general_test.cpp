/*
 * Checks the small helpers of ref/general.h by what they return and by what they leave behind on a
 * headless platform. For the beep, the boxes and the prompt, a test sets up facts, windows and
 * keys first, makes the call, then reads the recorded tones, the clock and the screen. Counters
 * and stored text live as facts in the general section, so their tests also count those facts. The
 * number and text helpers need no platform and are compared by value.
 */
#include "ref/general.h"

#include <gtest/gtest.h>

#include "framework_screen.h"
#include "platform/caught_error.h"
#include "platform/error_numbers.h"
#include "ref/window.h"

namespace {

using platform::Fact;
using testing_support::FrameworkScreen;

// The beep looks at this fact and takes the value exactly: "On" leaves the speaker silent, "on"
// lets it sound.
void sound_on(FrameworkScreen& s, const std::string& value = "on") {
  s.databases.program_definitions.add("toggle_def", {"sound", value});
}

TEST(SoundBeep, SoundsOnlyWhenTheSoundToggleIsOn) {
  FrameworkScreen s;
  ref::sound_beep(s.platform, s.databases);
  sound_on(s, "On");
  ref::sound_beep(s.platform, s.databases);
  EXPECT_TRUE(s.devices.speaker.tones().empty());
  sound_on(s);
  ref::sound_beep(s.platform, s.databases);
  EXPECT_EQ(s.devices.speaker.tones(), (std::vector<platform::RecordedTone>{{1000, 50, 0}}));
}

TEST(InfoBox, ShowsTheTextForABeepAndAPauseThenPutsTheScreenBack) {
  FrameworkScreen s;
  sound_on(s);
  // Window 9 is opened last and then 8 is made active again, so the order of opening and the
  // active window differ. A box that merely went back to the newest window would fail the last
  // expectation.
  platform::WindowLayer& w = s.platform.windows();
  w.open(8, 10, 14, " Results", 1, 1, 20, 78);
  w.open(9, 31, 30, "", 2, 50, 4, 20);
  w.go_to(8);
  const platform::ScreenBuffer before = s.platform.screen();

  ref::info_box(s.platform, s.databases, "Saved");
  // The box is already gone when info_box returns, so it can be read only from the frame last sent
  // to the display, not from the screen.
  const platform::ScreenBuffer& shown = s.devices.display.last_frame();  // presented during the pause
  EXPECT_EQ(shown.text(4, 4, 40), "╔════════════ Information ═════════════╗");
  EXPECT_EQ(shown.text(5, 5, 6), "Saved ");
  EXPECT_EQ(shown.at(5, 5).attr, 114);
  // The tone takes 50 of the clock and the pause 36, so the clock stands at 86.
  EXPECT_EQ(s.devices.clock.now(), 50 + 36);
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(w.active(), 8);
}

TEST(MemoryReport, ShowsTheFiguresInTheNamedWindowUntilAKey) {
  FrameworkScreen s;
  s.define("window_def(\"memory\",60,31,30,\" Memory \",2,10,12,60,1,255,\"\xC9\xBB\xC8\xBC\xCD\xBA\")\n" +
           std::string(testing_support::kMessageStatusDef));
  s.platform.set_break_switch("off");
  const platform::ScreenBuffer before = s.platform.screen();
  // The check runs when the keyboard script reaches it, while the report is waiting for its key.
  // It has to be queued before the blank that closes the window, since afterwards the screen is
  // back as it was.
  s.keys().push_check([&] {
    EXPECT_EQ(s.platform.windows().active(), 60);
    // The window starts at row 2, column 10 and has a frame, so its text begins at row 3, column
    // 11. Four lines of statistics and two empty ones put the first figure on row 9.
    EXPECT_EQ(s.text_at(3, 11, 16), "Resident memory:");
    EXPECT_EQ(s.text_at(9, 11, 10), "        A=") << "after the four lines of statistics and two empty ones";
    EXPECT_EQ(s.text_at(11, 11, 10), "        C=");
    // The statistics and the figures beneath them come from one reading.
    for (int line : {0, 1, 2}) {
      const std::string report = s.text_at(3 + line, 28, 12);
      const std::string figure = s.text_at(9 + line, 21, 12);
      // Both texts are compared as numbers, so different padding or decimals do not matter.
      EXPECT_EQ(std::stod(report), std::stod(figure)) << report << " and " << figure;
    }
    EXPECT_EQ(s.bottom_row().substr(0, 13), "Press any key");
  });
  s.type(" ");
  EXPECT_TRUE(ref::memory_report(s.platform, s.databases));
  EXPECT_EQ(s.platform.screen(), before);
  EXPECT_EQ(s.platform.break_switch(), "off") << "the break setting is set back";
}

TEST(PromptLine, WritesThePromptAndReadsTheLineAfterIt) {
  FrameworkScreen s;
  // Without a frame at row 0, column 0, positions in the window are also positions on the screen.
  s.platform.windows().open(9, 7, 0, "", 0, 0, 3, 30);
  s.type("Ann\r");
  EXPECT_EQ(ref::prompt_line(s.platform, "Name? "), "Ann");
  EXPECT_EQ(s.text_at(0, 0, 10), "Name? Ann ");
  s.keys().push_char(testing_support::kCtrlZ);
  EXPECT_EQ(ref::prompt_line(s.platform, "Again? "), std::nullopt);
}

TEST(CountLoop, CountsUpDownOrOnce) {
  auto run = [](int from, int to) {
    std::vector<int> seen;
    ref::count_loop(from, to, [&](int i) { seen.push_back(i); });
    return seen;
  };
  EXPECT_EQ(run(1, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run(3, 1), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(run(5, 5), std::vector<int>{5});
  // Both ends are included, and the count stops at 32767, the largest 16-bit value.
  EXPECT_EQ(run(32766, 32767), (std::vector<int>{32766, 32767}));
}

TEST(Counters, AFreshCounterDecrementsToZeroAndStepsFromThere) {
  FrameworkScreen s;
  ref::Databases& db = s.databases;
  EXPECT_EQ(ref::counter_get(db, "n"), 0);
  // Decrementing a counter that has no fact stores 0, which is why the next increment gives 1.
  EXPECT_EQ(ref::counter_dec(db, "n"), 0) << "not -1";
  EXPECT_EQ(ref::counter_inc(db, "n"), 1);
  EXPECT_EQ(ref::counter_inc(db, "fresh"), 1);
  ref::counter_set(db, "n", 2.5);
  EXPECT_EQ(ref::counter_inc(db, "n"), 3.5);
  EXPECT_EQ(ref::counter_dec(db, "n"), 2.5);
  EXPECT_EQ(ref::counter_get(db, "N"), 0) << "names compare exactly";
  // The facts are those of "n" and "fresh"; asking for "N" gave 0 without storing anything.
  EXPECT_EQ(db.general.facts("counter").size(), 2u) << "one fact per counter";
}

TEST(StoredText, PrependsPutsAndGets) {
  FrameworkScreen s;
  ref::Databases& db = s.databases;
  EXPECT_EQ(ref::text_get(db), "");
  ref::text_prepend(db, "b");
  ref::text_prepend(db, "a");
  EXPECT_EQ(ref::text_get(db), "ab");
  EXPECT_EQ(db.general.facts("stored_string").size(), 1u);
  ref::text_put(db, "x");
  ref::text_put(db, "ab");
  // Putting a text that is already stored moves it to the end instead of doubling it: "ab" becomes
  // "ab", "x" and then "x", "ab". text_get reads the first, hence "x".
  EXPECT_EQ(db.general.facts("stored_string").size(), 2u) << "x, then ab again";
  EXPECT_EQ(ref::text_get(db), "x");
}

TEST(CountSubstring, CountsWithoutOverlaps) {
  EXPECT_EQ(ref::count_substring("aaaa", "aa"), 2);
  EXPECT_EQ(ref::count_substring("aaa", "aa"), 1);
  EXPECT_EQ(ref::count_substring("a\nb\n", "\n"), 2);
  EXPECT_EQ(ref::count_substring("abc", "x"), 0);
  EXPECT_EQ(ref::count_substring("abc", ""), 0) << "an empty text is not counted (and does not hang)";
  EXPECT_EQ(ref::count_substring(std::string(32767, 'a'), "a"), 32767);
  // The count has to fit 16 bits, so one match more than 32767 is an overflow error.
  EXPECT_EQ(error_number_of([] { ref::count_substring(std::string(32768, 'a'), "a"); }), platform::error::kOverflow);
}

TEST(GroupThousands, PutsCommasBetweenGroupsOfThreeFromTheRight) {
  // Characters are grouped without asking whether they are digits, so a sign counts as one: "-123"
  // has four characters and gets a comma after the minus.
  for (const auto& [digits, grouped] : std::vector<std::pair<std::string, std::string>>{
           {"1234567", "1,234,567"}, {"123456", "123,456"}, {"1234", "1,234"}, {"123", "123"},
           {"12", "12"}, {"", ""}, {"-123", "-,123"}, {"abcdefg", "a,bcd,efg"}}) {
    EXPECT_EQ(ref::group_thousands(digits), grouped) << digits;
  }
}

TEST(RealSplit, SplitsAtThePointOfTheFixedNotation) {
  EXPECT_EQ(ref::real_split(3.25), (ref::RealParts{"3", ".25"}));
  EXPECT_EQ(ref::real_split(-0.5), (ref::RealParts{"-0", ".5"}));
  EXPECT_EQ(ref::real_split(2.0), (ref::RealParts{"2", ""}));
  EXPECT_EQ(ref::real_split(1e20), (ref::RealParts{"100000000000000000000", ""}));
  // Written with an exponent, this number would split at the point of "1.5e-07"; fixed notation
  // gives "0" and ".00000015". The point stays with the fraction, and a whole number has an empty
  // one.
  EXPECT_EQ(ref::real_split(1.5e-7), (ref::RealParts{"0", ".00000015"}));
}

TEST(RealTrunc, DropsTheFraction) {
  EXPECT_EQ(ref::real_trunc(3.75), 3.0);
  EXPECT_EQ(ref::real_trunc(-2.5), -2.0);
  EXPECT_EQ(ref::real_trunc(7.0), 7.0);
  EXPECT_EQ(ref::real_trunc(1.5e-7), 0.0) << "no exponent to cut off";
  // Far beyond the range of the integer types, so the value must be cut without passing through
  // one.
  EXPECT_EQ(ref::real_trunc(1e300), 1e300);
}

}  // namespace
