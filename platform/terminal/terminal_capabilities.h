#pragma once
// What the terminal in use can do, as its terminfo entry (through ncurses) describes it:
// its colours, whether it has cursor styles, how to enter and leave the alternate screen,
// and the strings its keys send. A terminal missing from the database is taken to be a common ANSI terminal.
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/stream_capabilities.h"
#include "platform/terminal/terminal_palette.h"

namespace platform {

struct TerminalCapabilities {
  ColourDepth colours = ColourDepth::Ansi8;
  bool cursor_styles = false;
  // Sent once on taking the terminal over: switch to the alternate screen.
  std::string enter;
  // Sent on every way out: plain colours, the normal cursor, back to the normal screen
  // (or, on a terminal with no alternate screen, a cleared one).
  std::string leave;
  // The key strings the entry declares (none for a terminal missing from the database).
  std::vector<DeclaredKey> keys;
  // Erase, repeat and clear, as the entry declares them.
  StreamCapabilities stream;
};

// The capabilities of terminal type `term` (the TERM variable; null or empty for unknown).
// `colorterm` is the COLORTERM variable: "truecolor" or "24bit" there means at least 256
// colours whatever the entry says.
TerminalCapabilities capabilities_for(const char* term, const char* colorterm);

}  // namespace platform
