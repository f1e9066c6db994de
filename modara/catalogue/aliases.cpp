/*
 * Holds the fixed table that turns other names of scales and chords into the names a catalogue
 * uses, and hands it out as a read-only view. The item look-up walks the rows in order, first for
 * an alias written exactly as typed and then ignoring ASCII case, and skips rows of another kind.
 */
#include "modara/catalogue/aliases.h"

#include <array>

namespace modara {

namespace {

constexpr ItemKind kScale = ItemKind::Scale;
constexpr ItemKind kChord = ItemKind::Chord;

// The kind is part of the match because one name can serve two kinds: "ionian" and "M" both lead
// to "Major", one as a scale and the other as a chord. The third column must equal the catalogue's
// name in UTF-8, case included. The look-up also relies on the "M" row for a bare root such as
// "Bb". The array size has to follow the number of rows, since a size too large would add empty
// rows at the end.
constexpr std::array<Alias, 47> kAliases = {{
    {kScale, "ionian", "Major"},
    {kScale, "major scale", "Major"},
    {kScale, "aeolian", "Natural Minor"},
    {kScale, "minor", "Natural Minor"},
    {kScale, "relative minor", "Natural Minor"},
    {kScale, "jazz minor", "Melodic Minor"},
    {kScale, "super locrian", "Altered"},
    {kScale, "superlocrian", "Altered"},
    {kScale, "altered dominant", "Altered"},
    {kScale, "diminished whole tone", "Altered"},
    {kScale, "half diminished", "Locrian Natural 2"},
    {kScale, "locrian #2", "Locrian Natural 2"},
    {kScale, "aeolian b5", "Locrian Natural 2"},
    {kScale, "lydian b7", "Lydian Dominant"},
    {kScale, "acoustic", "Lydian Dominant"},
    {kScale, "overtone", "Lydian Dominant"},
    {kScale, "mixolydian b6", "Mixolydian Flat 6"},
    {kScale, "aeolian dominant", "Mixolydian Flat 6"},
    {kScale, "phrygian #6", "Dorian Flat 2"},
    {kScale, "lydian #5", "Lydian Augmented"},
    {kScale, "spanish gypsy", "Phrygian Dominant"},
    {kScale, "freygish", "Phrygian Dominant"},
    {kScale, "gypsy minor", "Hungarian Minor"},
    {kScale, "half-whole", "Diminished Half-Whole"},
    {kScale, "whole-half", "Diminished Whole-Half"},
    {kScale, "octatonic", "Diminished Whole-Half"},
    {kScale, "blues", "Minor Blues"},
    {kScale, "pentatonic", "Major Pentatonic"},
    {kChord, "M", "Major"},
    {kChord, "min", "Minor"},
    {kChord, "-", "Minor"},
    {kChord, "+", "Augmented"},
    {kChord, "o", "Diminished"},
    {kChord, "\u00B0", "Diminished"},
    {kChord, "sus", "Suspended 4th"},
    {kChord, "dom7", "Dominant 7th"},
    {kChord, "M7", "Major 7th"},
    {kChord, "\u0394", "Major 7th"},
    {kChord, "\u03947", "Major 7th"},
    {kChord, "min7", "Minor 7th"},
    {kChord, "-7", "Minor 7th"},
    {kChord, "\u00F8", "Half-Diminished 7th"},
    {kChord, "\u00F87", "Half-Diminished 7th"},
    {kChord, "o7", "Diminished 7th"},
    {kChord, "\u00B07", "Diminished 7th"},
    {kChord, "+7", "Augmented 7th"},
    {kChord, "mM7", "Minor-Major 7th"},
}};

}  // namespace

// The view points at static data, so it stays valid for the whole run.
std::span<const Alias> aliases() { return kAliases; }

}  // namespace modara
