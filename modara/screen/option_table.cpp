/*
 * Keeps the fixed main-menu rows and finds one by its 1-based choice; the second four rows repeat
 * the first four with the menu order reversed.
 */
#include "modara/screen/option_table.h"

namespace modara {

namespace {

constexpr std::array<OptionRow, kOptionCount> kOptions = {{
    {ItemKind::Scale, "scales.prt", true, " Choose Scale "},
    {ItemKind::Chord, "chords.prt", true, " Choose Chord "},
    {ItemKind::Riff, "riffs.prt", true, " Choose Riff "},
    {ItemKind::Song, "songs.prt", true, " Choose Song "},
    {ItemKind::Scale, "scales.prt", false, " Choose Scale "},
    {ItemKind::Chord, "chords.prt", false, " Choose Chord "},
    {ItemKind::Riff, "riffs.prt", false, " Choose Riff "},
    {ItemKind::Song, "songs.prt", false, " Choose Song "},
}};

}  // namespace

// Choice 1 reads index 0; at() throws std::out_of_range for 0 or 9.
const OptionRow& option_row(int choice) { return kOptions.at(static_cast<std::size_t>(choice - 1)); }

}  // namespace modara
