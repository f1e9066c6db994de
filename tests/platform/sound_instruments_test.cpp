// The General MIDI instruments a voice is named by: short names in any case or numbers,
// each name once.
#include <gtest/gtest.h>

#include <set>

#include "platform/sound/gm_instruments.h"

namespace {

using platform::instrument_program;

TEST(Instruments, ByNameInAnyCaseOrByNumber) {
  struct Case {
    std::string word;
    std::optional<int> program;
  };
  // Numbers are bare digits from 0 to 127, so 128, a sign or a trailing blank gives no program.
  // Names must match whole, apart from case: "pian" is not taken as a prefix, and a blank does not
  // stand for the hyphen.
  for (const Case& c : std::vector<Case>{{"piano", 0}, {"Nylon-Guitar", 24}, {"STRINGS", 48}, {"organ", 19},
                                         {"gunshot", 127}, {"0", 0}, {"127", 127}, {"128", std::nullopt},
                                         {"-1", std::nullopt}, {"+5", std::nullopt}, {"5 ", std::nullopt},
                                         {"", std::nullopt}, {"pian", std::nullopt}, {"nylon guitar", std::nullopt}}) {
    EXPECT_EQ(instrument_program(c.word), c.program) << '"' << c.word << '"';
  }
}

TEST(Instruments, EveryNameOnce) {
  std::set<std::string_view> names;
  for (const platform::Instrument& instrument : platform::general_midi_instruments()) {
    // insert reports false in second when the name is already in the set, so a duplicate fails and
    // is printed.
    EXPECT_TRUE(names.insert(instrument.name).second) << instrument.name;
    EXPECT_FALSE(instrument.title.empty());
  }
}

}  // namespace
