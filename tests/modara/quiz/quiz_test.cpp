// The ear trainer's parts below its screen: the history lines and their tallies, the
// question picker's weighting and seed, the levels' types, and its command line.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>

#include "modara/quiz/quiz_args.h"
#include "modara/quiz/quiz_catalogue.h"
#include "modara/quiz/quiz_history.h"
#include "modara/quiz/quiz_picker.h"
#include "temp_folder.h"

namespace {

using namespace modara::quiz;

// The tab inside the asked name is written as a space, since a tab separates the fields and would
// otherwise add one. Of the seven lines in the text, three are whole answers and count.
TEST(QuizHistory, LinesReadBackAndOnlyWholeAnswersCount) {
  const Answer answer{"2026-12-25T10:20:31Z", QuizKind::Chords, "Minor\t7th", "Major", false};
  EXPECT_EQ(history_line(answer), "2026-12-25T10:20:31Z\tchord\tMinor 7th\tMajor\twrong\n");
  const std::string text = history_line(answer) +
                           "2026-12-25T10:21:00Z\tchord\tMinor 7th\tMinor 7th\tright\n"
                           "2026-12-25T10:21:05Z\tinterval\tOctave\tOctave\tright\n"
                           "2026-12-25T10:21:09Z\tchord\tMinor 7th\tMajor\tmaybe\n"    // not a verdict
                           "2026-12-25T10:21:09Z\tsong\tTiny\tTiny\tright\n"           // not a kind
                           "2026-12-25T10:21:09Z\tchord\tMinor 7th\tright\n"           // a field short
                           "2026-12-25T10:21:10Z\tchord\tMinor 7th\tMinor 7th\tright";  // no line end: cut off
  const Tallies tallies = tally_history(text);
  // A tally is keyed by the kind and the type that was asked, not by the answer given: the wrong
  // answer "Major" counts against "Minor 7th".
  ASSERT_EQ(tallies.size(), 2u);
  EXPECT_EQ(tallies.at({QuizKind::Chords, "Minor 7th"}).right, 1);
  EXPECT_EQ(tallies.at({QuizKind::Chords, "Minor 7th"}).wrong, 1);
  EXPECT_EQ(tallies.at({QuizKind::Intervals, "Octave"}).right, 1);
}

// A new answer is appended after what the file already holds, and the tallies cover both: one line
// from the file and one recorded here make two asked.
TEST(QuizHistory, RecordsIntoItsFileOrSaysWhyNot) {
  testing_support::TempFolder folder("modara-quiz");
  folder.write("quiz.log", "2026-12-25T10:00:00Z\tscale\tMajor\tMajor\tright\n");
  History history(folder.path("quiz.log"));
  std::string why;
  ASSERT_TRUE(history.record(Answer{"2026-12-25T10:00:05Z", QuizKind::Scales, "Major", "Dorian", false}, why)) << why;
  EXPECT_EQ(folder.read("quiz.log"),
            "2026-12-25T10:00:00Z\tscale\tMajor\tMajor\tright\n2026-12-25T10:00:05Z\tscale\tMajor\tDorian\twrong\n");
  EXPECT_EQ(history.tallies().at({QuizKind::Scales, "Major"}).asked(), 2);

  // A folder where the file should be: the answer still counts, and the reason is the system's.
  History blocked(folder.dir().string());
  // The false return concerns the file alone. The tally in memory still goes up, so a session can
  // go on weighting its questions without a history file.
  EXPECT_FALSE(blocked.record(Answer{"t", QuizKind::Scales, "Major", "Major", true}, why));
  EXPECT_EQ(why, "Is a directory");
  EXPECT_EQ(blocked.tallies().at({QuizKind::Scales, "Major"}).right, 1);
}

TEST(QuizHistory, PathFromTheEnvironment) {
  struct Case {
    const char* data_home;
    const char* home;
    std::optional<std::string> path;
  };
  // A relative XDG_DATA_HOME is passed over just like an unset one, and the path then comes from
  // HOME. With neither variable there is no path at all.
  for (const Case& c : std::vector<Case>{{"/data", "/home/u", "/data/modara/quiz.log"},
                                         {"relative", "/home/u", "/home/u/.local/share/modara/quiz.log"},
                                         {nullptr, "/home/u", "/home/u/.local/share/modara/quiz.log"},
                                         {nullptr, nullptr, std::nullopt}}) {
    // Each row sets or unsets both variables, so nothing carries over from the row before or from
    // the shell that started the test.
    c.data_home ? setenv("XDG_DATA_HOME", c.data_home, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(history_path(), c.path) << (c.data_home ? c.data_home : "(unset)");
  }
}

// The order matters: a pick names its type by index into this list, so 0 is Major, 1 Minor and 2
// Augmented in the counts below.
std::vector<QuizType> three_types() {
  return {{"Major", {1, 3, 5}, ""}, {"Minor", {1, -3, 5}, ""}, {"Augmented", {1, 3, -6}, ""}};
}

TEST(QuizPicker, AsksTheWeakestTypesMost) {
  // Minor always wrong, Major always right, Augmented never asked.
  Tallies tallies;
  // A tally holds right answers first, then wrong ones.
  tallies[{QuizKind::Chords, "Major"}] = Tally{8, 0};
  tallies[{QuizKind::Chords, "Minor"}] = Tally{0, 8};
  Picker picker(1);
  std::array<int, 3> asked{};
  for (int i = 0; i < 3000; ++i) {
    // The tallies stay as they are through all the draws, so the weights do not drift and the
    // counts can be held against fixed shares.
    const Pick pick = picker.next(QuizKind::Chords, three_types(), tallies);
    ++asked[pick.type];
    ASSERT_GE(pick.key, 1);
    ASSERT_LE(pick.key, 12);
  }
  // Weights 1/10, 9/10 and 1/2.
  EXPECT_NEAR(asked[0], 3000 * 0.1 / 1.5, 60);
  EXPECT_NEAR(asked[1], 3000 * 0.9 / 1.5, 60);
  EXPECT_NEAR(asked[2], 3000 * 0.5 / 1.5, 60);
}

TEST(QuizPicker, TheSameSeedAsksTheSameQuestions) {
  // Each call starts a fresh picker and passes empty tallies, so the seed is all that differs
  // between two runs. Type and key are both compared, in the order they were asked.
  auto questions = [](std::uint32_t seed) {
    Picker picker(seed);
    std::vector<std::pair<std::size_t, int>> asked;
    for (int i = 0; i < 20; ++i) {
      const Pick pick = picker.next(QuizKind::Chords, three_types(), {});
      asked.emplace_back(pick.type, pick.key);
    }
    return asked;
  };
  EXPECT_EQ(questions(7), questions(7));
  EXPECT_NE(questions(7), questions(8));
}

// Reads the real data files, so the counts for chords depend on chords.dat: six types at level 1,
// 24 at level 2 and every item at level 3.
TEST(QuizCatalogue, LevelsGrowToTheWholeCatalogue) {
  modara::Catalogue chords;
  chords.load(std::string(MODARA_DATA_DIR) + "/chords.dat");
  const std::vector<QuizType> common = quiz_types(QuizKind::Chords, 1, chords);
  ASSERT_EQ(common.size(), 6u);
  EXPECT_EQ(common[0].name, "Major");
  EXPECT_EQ(common[0].degrees, (modara::Degrees{1, 3, 5}));
  EXPECT_EQ(quiz_types(QuizKind::Chords, 2, chords).size(), 24u);
  EXPECT_EQ(quiz_types(QuizKind::Chords, 3, chords).size(), chords.item_names().size());

  // Each level holds the one below it, also where the common types lie far down the file
  // (the pentatonic scales).
  modara::Catalogue scales;
  scales.load(std::string(MODARA_DATA_DIR) + "/scales.dat");
  // Comparing neighbouring levels is enough, as holding the level below carries on upwards. Types
  // are matched by name because their places in the two lists may differ.
  for (int level = 2; level <= kLevelCount; ++level) {
    const std::vector<QuizType> lower = quiz_types(QuizKind::Scales, level - 1, scales);
    const std::vector<QuizType> types = quiz_types(QuizKind::Scales, level, scales);
    for (const QuizType& type : lower) {
      EXPECT_TRUE(std::any_of(types.begin(), types.end(), [&](const QuizType& t) { return t.name == type.name; }))
          << type.name << " is not at level " << level;
    }
  }

  // Intervals do not come from a catalogue, so an empty one still yields 5, 12 and 24 types.
  const modara::Catalogue none;
  const std::vector<QuizType> intervals = quiz_types(QuizKind::Intervals, 1, none);
  ASSERT_EQ(intervals.size(), 5u);
  EXPECT_EQ(intervals[0].name, "Minor 3rd");
  EXPECT_EQ(intervals[0].degrees, (modara::Degrees{1, -3}));
  EXPECT_EQ(quiz_types(QuizKind::Intervals, 2, none).size(), 12u);
  EXPECT_EQ(quiz_types(QuizKind::Intervals, 3, none).size(), 24u);
}

TEST(QuizArgs, OptionsAndTheirErrors) {
  // A value may follow its option as the next word or after an equals sign. The tone options are
  // kept as words, in the order given, and quiet() answers from the "-q" among them.
  const ParsedQuizArgs good = parse_quiz_args({"quiz", "--seed", "7", "-q", "--data=/d", "--voice", "organ", "-l"});
  ASSERT_TRUE(good.settings) << good.error;
  EXPECT_EQ(good.settings->seed, 7u);
  EXPECT_EQ(good.settings->data_dir, "/d");
  EXPECT_EQ(good.settings->voice, "organ");
  EXPECT_EQ(good.settings->tone_options, (std::vector<std::string>{"-q", "-l"}));
  EXPECT_TRUE(good.settings->quiet());

  struct Bad {
    std::vector<std::string> args;
    std::string error;
  };
  // 4294967296 is one above the largest 32-bit value, so it must be refused and not wrap round to
  // 0. An empty value after "--voice=" counts as a missing one.
  for (const Bad& c : std::vector<Bad>{
           {{"quiz", "--seed", "x7"}, "modara quiz: --seed takes a whole number from 0 to 4294967295, not \"x7\""},
           {{"quiz", "--seed", "4294967296"}, "modara quiz: --seed takes a whole number from 0 to 4294967295, not \"4294967296\""},
           {{"quiz", "--seed"}, "modara quiz: --seed needs a number"},
           {{"quiz", "--voice="}, "modara quiz: --voice needs an instrument"},
           {{"quiz", "chords"}, "modara quiz: unknown argument chords (modara quiz --help lists the options)"},
       }) {
    const ParsedQuizArgs parsed = parse_quiz_args(c.args);
    EXPECT_FALSE(parsed.settings);
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
