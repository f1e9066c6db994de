#include "modara/screen/option_table.h"

#include "platform/io/format.h"

namespace modara {

namespace {

constexpr std::array<OptionRow, kOptionCount> kOptions = {{
    {"scales.dat", "scales.prt", true, " Choose Scale ", " %s scale of %s ", HeadingOrder::ItemThenKey},
    {"chords.dat", "chords.prt", true, " Choose Chord ", " %s %s chord", HeadingOrder::KeyThenItem},
    {"riffs.dat", "riffs.prt", true, " Choose Riff ", " %s riff in key of %s ", HeadingOrder::ItemThenKey},
    {"songs.dat", "songs.prt", true, " Choose Song ", " %s in key of %s ", HeadingOrder::ItemThenKey},
    {"scales.dat", "scales.prt", false, " Choose Scale ", " %s scale of %s ", HeadingOrder::ItemThenKey},
    {"chords.dat", "chords.prt", false, " Choose Chord ", " %s %s chord", HeadingOrder::KeyThenItem},
    {"riffs.dat", "riffs.prt", false, " Choose Riff ", " %s riff in key of %s ", HeadingOrder::ItemThenKey},
    {"songs.dat", "songs.prt", false, " Choose Song ", " %s in key of %s ", HeadingOrder::ItemThenKey},
}};

}  // namespace

const OptionRow& option_row(int choice) { return kOptions.at(static_cast<std::size_t>(choice - 1)); }

std::string option_heading(const OptionRow& row, const std::string& item, const std::string& key) {
  if (row.heading_order == HeadingOrder::KeyThenItem) return platform::format(row.heading_format, {key, item});
  return platform::format(row.heading_format, {item, key});
}

}  // namespace modara
