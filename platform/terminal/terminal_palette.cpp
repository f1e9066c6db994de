/*
 * Turns a PC attribute byte into the SGR text that shows it at a given colour depth. Tables worked
 * out at compile time map the PC's colours to xterm-256 entries or ANSI numbers. From there one
 * path writes a whole attribute after a reset, while the other splits two attributes into their
 * visible properties and sends the differences. Both paths must give an attribute the same look,
 * since a change assumes the terminal already shows what the full sequence would have set.
 */
#include "platform/terminal/terminal_palette.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<Rgb, 16> kVga = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// PC order -> ANSI order for the eight base colours.
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The xterm-256 palette beyond the theme colours: a 6x6x6 cube from 16, a grey ramp from 232.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// Valid from 16 up: a lower index makes the cube offset negative. Index 34 is offset 18, so the
// levels are 0, 3 and 0: red 0, green 175, blue 0.
constexpr Rgb xterm256_rgb(int index) {
  if (index >= 232) {
    int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  int cube = index - 16;
  return {kCubeLevels[static_cast<std::size_t>(cube / 36)], kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
          kCubeLevels[static_cast<std::size_t>(cube % 6)]};
}

constexpr int distance(Rgb a, Rgb b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The search starts at 16 to leave out the theme colours, and a tie keeps the lower index. Dark
// grey (85 in each part) gets 240, a grey of 88, over the cube's 95.
constexpr std::array<int, 16> kNearest256 = [] {
  std::array<int, 16> nearest{};
  for (std::size_t pc = 0; pc < 16; ++pc) {
    int best = 16;
    for (int index = 17; index < 256; ++index) {
      if (distance(xterm256_rgb(index), kVga[pc]) < distance(xterm256_rgb(best), kVga[pc])) best = index;
    }
    nearest[pc] = best;
  }
  return nearest;
}();

constexpr int kBlinkBit = 0x80;
constexpr int kIntensityBit = 0x08;

}  // namespace

// A count between two depths falls to the lower one: 88 colours give Ansi16. Zero or a negative
// count gives Monochrome.
ColourDepth colour_depth_for(int colours) {
  if (colours >= 256) return ColourDepth::Indexed256;
  if (colours >= 16) return ColourDepth::Ansi16;
  if (colours >= 8) return ColourDepth::Ansi8;
  return ColourDepth::Monochrome;
}

Rgb vga_rgb(int pc_colour) { return kVga[static_cast<std::size_t>(pc_colour & 15)]; }

int xterm256_index(int pc_colour) { return kNearest256[static_cast<std::size_t>(pc_colour & 15)]; }

int ansi_index(int pc_colour) { return kPcToAnsi[static_cast<std::size_t>(pc_colour & 7)]; }

// Attribute 0x1E (yellow on blue) gives 0;93;44 on Ansi16 and 0;1;33;44 on Ansi8.
std::string sgr_for_attribute(std::uint8_t attr, ColourDepth depth) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool bright = (attr & kIntensityBit) != 0;
  // The reset matters because bold, reverse and blink are only switched on below, never off.
  std::string out = "\x1b[0";
  switch (depth) {
    case ColourDepth::Indexed256:
      out += ";38;5;" + std::to_string(xterm256_index(fg)) + ";48;5;" + std::to_string(xterm256_index(bg));
      break;
    case ColourDepth::Ansi16:
      out += ";" + std::to_string((bright ? 90 : 30) + ansi_index(fg)) + ";" + std::to_string(40 + ansi_index(bg));
      break;
    case ColourDepth::Ansi8:
      if (bright) out += ";1";
      out += ";" + std::to_string(30 + ansi_index(fg)) + ";" + std::to_string(40 + ansi_index(bg));
      break;
    case ColourDepth::Monochrome:
      if (bright) out += ";1";
      // Without colours, any background but black shows as reverse, so 0x17 and 0x70 look the
      // same.
      if (bg != 0) out += ";7";
      break;
  }
  if ((attr & kBlinkBit) != 0) out += ";5";
  out += 'm';
  return out;
}

namespace {

// The properties of an attribute as a terminal of one depth shows them: each is an SGR
// parameter ("" when the property is off and has no parameter of its own).
struct Look {
  std::string foreground;
  std::string background;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
};

// Must choose the same parameters as sgr_for_attribute. Monochrome leaves both colour strings
// empty, so they never count as a difference.
Look look_of(std::uint8_t attr, ColourDepth depth) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool bright = (attr & kIntensityBit) != 0;
  Look look;
  look.blink = (attr & kBlinkBit) != 0;
  switch (depth) {
    case ColourDepth::Indexed256:
      look.foreground = "38;5;" + std::to_string(xterm256_index(fg));
      look.background = "48;5;" + std::to_string(xterm256_index(bg));
      break;
    case ColourDepth::Ansi16:
      look.foreground = std::to_string((bright ? 90 : 30) + ansi_index(fg));
      look.background = std::to_string(40 + ansi_index(bg));
      break;
    case ColourDepth::Ansi8:
      look.bold = bright;
      look.foreground = std::to_string(30 + ansi_index(fg));
      look.background = std::to_string(40 + ansi_index(bg));
      break;
    case ColourDepth::Monochrome:
      look.bold = bright;
      look.reverse = bg != 0;
      break;
  }
  return look;
}

}  // namespace

std::string sgr_change(std::uint8_t from, std::uint8_t to, ColourDepth depth) {
  const Look was = look_of(from, depth);
  const Look now = look_of(to, depth);
  std::string params;
  auto add = [&](const std::string& param) { params += (params.empty() ? "" : ";") + param; };
  // With no reset, a property that ends needs its own off code. On Ansi8, 0x1E to 0x17 gives
  // 22;37: bold off, new foreground, background untouched.
  if (was.bold != now.bold) add(now.bold ? "1" : "22");
  if (was.foreground != now.foreground) add(now.foreground);
  if (was.background != now.background) add(now.background);
  if (was.reverse != now.reverse) add(now.reverse ? "7" : "27");
  if (was.blink != now.blink) add(now.blink ? "5" : "25");
  // An SGR sequence without parameters is itself a reset, so nothing at all is sent here.
  if (params.empty()) return {};
  return "\x1b[" + params + "m";
}

}  // namespace platform
