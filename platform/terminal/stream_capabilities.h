#pragma once
// The terminal's capabilities that make its output stream shorter, as its terminfo entry
// declares them. Without them the renderer sends plain text and cursor moves.
#include <string>

namespace platform {

struct StreamCapabilities {
  // ECH (erase characters), on a terminal that erases in the current colours (bce): a run
  // of blanks goes out as one short sequence.
  bool erases_runs = false;
  // REP (repeat the preceding character): a run of one glyph goes out as the glyph once.
  bool repeats_glyphs = false;
  // Clears the whole screen, the cursor at the top-left.
  std::string clear_sequence = "\x1b[H\x1b[2J";
};

}  // namespace platform
