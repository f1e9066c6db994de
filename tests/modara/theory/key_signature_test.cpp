// The key signature that matches the spelling shown, for the MIDI file's meta event.
#include "modara/theory/key_signature.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modara/theory/spelling.h"

namespace {

using modara::KeySignature;

// The signature counts sharps as positive and flats as negative, and stops at seven either way. A
// minor key stands three steps to the flat side of the major key on the same root: Db major has
// five flats, so Db minor would need eight and gets no signature.
TEST(KeySignature, OfTheKeyAsSpelled) {
  struct Case {
    const char* root;
    bool minor;
    std::optional<KeySignature> signature;
  };
  const std::vector<Case> cases = {
      {"C", false, KeySignature{0, false}},  {"G", false, KeySignature{1, false}},
      {"F", false, KeySignature{-1, false}}, {"Db", false, KeySignature{-5, false}},
      {"C#", false, KeySignature{7, false}}, {"Cb", false, KeySignature{-7, false}},
      {"F#", false, KeySignature{6, false}}, {"Gb", false, KeySignature{-6, false}},
      {"A", true, KeySignature{0, true}},    {"C", true, KeySignature{-3, true}},
      {"G#", true, KeySignature{5, true}},   {"Ab", true, KeySignature{-7, true}},
      {"A#", true, KeySignature{7, true}},
      // No signature writes these: eight sharps, eight flats.
      {"G#", false, std::nullopt},           {"Db", true, std::nullopt},
      {"D#", false, std::nullopt},           {"Fb", false, std::nullopt},
  };
  for (const Case& c : cases) {
    // The parsed root is dereferenced directly, so each root in the table must be a name that
    // parse_note can read.
    EXPECT_EQ(modara::key_signature(*modara::parse_note(c.root), c.minor), c.signature)
        << c.root << (c.minor ? " minor" : " major");
  }
}

// The third alone picks major or minor here. C with only a -3 gives three flats; the -7 in the Db
// chord changes nothing.
TEST(KeySignature, OfAnItemByItsThird) {
  auto of = [](modara::ItemKind kind, const modara::Degrees& degrees, const char* root) {
    return modara::key_signature(modara::ItemSpelling(modara::ItemView{kind, "", "", degrees}),
                                 *modara::parse_note(root));
  };
  EXPECT_EQ(of(modara::ItemKind::Scale, {1, 2, -3, 4, 5, -6, -7, 8}, "C"), (KeySignature{-3, true}));
  EXPECT_EQ(of(modara::ItemKind::Chord, {1, 3, 5, -7}, "Db"), (KeySignature{-5, false}));
  // Both thirds: the major key's.
  EXPECT_EQ(of(modara::ItemKind::Scale, {1, -3, 3, 5, -7, 8}, "E"), (KeySignature{4, false}));
  // Without a third the item counts as major, so F# gets its six sharps.
  EXPECT_EQ(of(modara::ItemKind::Chord, {1, 4, 5}, "F#"), (KeySignature{6, false}));
}

}  // namespace
