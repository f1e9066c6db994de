/*
 * Works out what a terminal can do from TERM, COLORTERM and its terminfo entry. capabilities_for
 * loads the entry, and the helpers then query it through the curses library's current terminal, so
 * they may run only between setupterm and del_curterm. Without a usable entry, fixed ANSI strings
 * and the terminal's name decide, the key list stays empty and the stream settings keep their
 * defaults. The results are held as strings of their own, so they outlast the entry.
 */
#include "platform/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/terminal/key_sequences.h"

namespace platform {
namespace {

// Terminal families that understand DECSCUSR though their terminfo entries may not say so
// (tmux answers to TERM=screen and passes cursor styles on).
constexpr std::array<std::string_view, 3> kCursorStyleFamilies = {"xterm", "tmux", "screen"};

const char* const kAnsiEnter = "\x1b[?1049h";
const char* const kAnsiLeave = "\x1b[?1049l";
const char* const kPlainColours = "\x1b[0m";
const char* const kNormalCursor = "\x1b[?25h";
const char* const kDefaultCursorStyle = "\x1b[0 q";
const char* const kClearScreen = "\x1b[H\x1b[2J";

// A string capability of the loaded entry, without its padding ("$<5>"), which only
// matters to hardware terminals at low speeds.
std::optional<std::string> string_capability(const char* name) {
  char* value = tigetstr(name);
  // tigetstr returns null for an absent capability and -1 for a name that is not a string
  // capability; neither may be read as text.
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return std::nullopt;
  std::string out;
  for (std::string_view rest = value; !rest.empty();) {
    // "A$<5>B" comes out as "AB". A "$<" with no closing '>' is kept as ordinary text.
    if (rest.starts_with("$<")) {
      std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        rest.remove_prefix(close + 1);
        continue;
      }
    }
    out += rest.front();
    rest.remove_prefix(1);
  }
  return out;
}

std::vector<DeclaredKey> declared_keys() {
  std::vector<DeclaredKey> declared;
  for (const keys::TerminfoKey& key : keys::terminfo_keys()) {
    if (std::optional<std::string> sequence = string_capability(key.capability)) {
      declared.push_back(
          DeclaredKey{key.capability, *sequence, keys::pc_scan_code(key.key, key.mods), key.numbering_varies});
    }
  }
  return declared;
}

// The renderer sends erase and repeat in their ANSI forms: an entry that declares them
// in another form, or erases without the current colours, gets plain text instead.
constexpr std::string_view kAnsiEraseChars = "\x1b[%p1%dX";
// Sends the glyph, then a repeat count one less than the run length, as the glyph itself is the
// first of the run.
constexpr std::string_view kAnsiRepeatChar = "%p1%c\x1b[%p2%{1}%-%db";

StreamCapabilities declared_stream() {
  StreamCapabilities stream;
  // An absent string compares unequal, and tigetflag can return -1, hence the test for more than
  // 0.
  stream.erases_runs = string_capability("ech") == kAnsiEraseChars && tigetflag("bce") > 0;
  stream.repeats_glyphs = string_capability("rep") == kAnsiRepeatChar;
  if (std::optional<std::string> clear_string = string_capability("clear")) stream.clear_sequence = *clear_string;
  return stream;
}

bool in_family(std::string_view term, std::string_view family) {
  // The name must end or go on with '-' after the family: "xterm-256color" belongs to "xterm",
  // "xterms" does not.
  return term.starts_with(family) && (term.size() == family.size() || term[family.size()] == '-');
}

bool claims_direct_colour(const char* colorterm) {
  std::string_view value = colorterm == nullptr ? "" : colorterm;
  return value == "truecolor" || value == "24bit";
}

}  // namespace

TerminalCapabilities capabilities_for(const char* term, const char* colorterm) {
  std::string_view name = term == nullptr ? "" : term;
  bool styles_by_family = false;
  for (std::string_view family : kCursorStyleFamilies) styles_by_family = styles_by_family || in_family(name, family);

  TerminalCapabilities caps;
  int error = 0;
  // Passing &error makes setupterm return on failure; with a null pointer it would print a message
  // and exit the program.
  if (name.empty() || setupterm(std::string(name).c_str(), STDOUT_FILENO, &error) != OK) {
    caps.colours = name.find("256color") != std::string_view::npos ? ColourDepth::Indexed256 : ColourDepth::Ansi8;
    caps.cursor_styles = styles_by_family;
    caps.enter = kAnsiEnter;
    caps.leave = std::string(kPlainColours) + kNormalCursor + (caps.cursor_styles ? kDefaultCursorStyle : "") + kAnsiLeave;
  } else {
    caps.colours = colour_depth_for(tigetnum("colors"));
    std::optional<std::string> style_reset = string_capability("Se");
    caps.cursor_styles = string_capability("Ss").has_value() || styles_by_family;
    std::optional<std::string> enter = string_capability("smcup");
    std::optional<std::string> leave = string_capability("rmcup");
    caps.enter = enter.value_or("");
    caps.leave = string_capability("sgr0").value_or(kPlainColours) + string_capability("cnorm").value_or(kNormalCursor);
    if (caps.cursor_styles) caps.leave += style_reset.value_or(kDefaultCursorStyle);
    // Comes last, after the colours are reset, so that a clear leaves no coloured background. The
    // leave string is used only if the entry can also enter; otherwise the screen is cleared.
    caps.leave += enter && leave ? *leave : std::string(kClearScreen);
    caps.keys = declared_keys();
    caps.stream = declared_stream();
    del_curterm(cur_term);
  }
  // COLORTERM can only raise the depth, and even "truecolor" ends at 256 indexed colours.
  if (claims_direct_colour(colorterm) && caps.colours != ColourDepth::Indexed256) caps.colours = ColourDepth::Indexed256;
  return caps;
}

}  // namespace platform
