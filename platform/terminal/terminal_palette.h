#pragma once
// The colours of a PC text attribute on a terminal. The attribute numbers its colours in
// the PC's order (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light
// grey, 8..15 their bright forms, 14 yellow); terminals number them in the ANSI order,
// where blue and red, cyan and brown trade places.
//
// A 256-colour terminal gets the entries of its fixed colour cube and grey ramp (16..255)
// nearest to the VGA's colours, so the screen looks the same whatever colour theme the
// terminal has (a theme changes only entries 0..15). An 8- or 16-colour terminal gets
// the nearest ANSI colours, a bright foreground as bold where only 8 exist.
#include <cstdint>
#include <string>

namespace platform {

enum class ColourDepth { Monochrome, Ansi8, Ansi16, Indexed256 };

// The depth to use on a terminal that reports `colours` colours.
ColourDepth colour_depth_for(int colours);

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// PC colour 0..15 as the VGA shows it.
Rgb vga_rgb(int pc_colour);
// The fixed xterm-256 entry (16..255) nearest to PC colour 0..15.
int xterm256_index(int pc_colour);
// The ANSI colour 0..7 for PC colour 0..7 (the intensity bit is not part of it).
int ansi_index(int pc_colour);

// The SGR sequence that sets every property of `attr` from scratch (it starts with a
// reset): foreground bits 0-3, background bits 4-6, blink bit 7.
std::string sgr_for_attribute(std::uint8_t attr, ColourDepth depth);
// The shortest SGR sequence that takes a terminal showing attribute `from` to `to`: only
// the properties that differ, no reset. Empty when the two look the same.
std::string sgr_change(std::uint8_t from, std::uint8_t to, ColourDepth depth);

}  // namespace platform
