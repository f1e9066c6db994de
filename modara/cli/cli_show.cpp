// modara show KIND NAME [KEY]: the item in one key or all twelve, as text or JSON.
#include <algorithm>
#include <array>

#include "modara/cli/cli_commands.h"
#include "modara/cli/cli_fretboard.h"
#include "modara/cli/cli_item.h"
#include "modara/cli/cli_style.h"
#include "modara/cli/cli_text.h"
#include "modara/cli/json_writer.h"
#include "modara/cli/keyboard_picture.h"

namespace modara {

namespace {

// The widest a line of note_rows may be, counted in characters; only a single cell too wide for it
// goes past.
constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kIndent = 2;
// The longest label, "intervals", has nine characters, which leaves two blanks before the first
// cell.
constexpr std::size_t kLabelWidth = 11;
constexpr std::size_t kCellGap = 2;
constexpr std::string_view kRest = "-";
// Marks a note that has no interval name; a rest leaves its interval blank instead.
constexpr std::string_view kNoInterval = "?";

bool pictured(ItemKind kind) { return kind == ItemKind::Scale || kind == ItemKind::Chord; }

// Rests have no semitones and are skipped. The others are counted up from the root's pitch class:
// for a root of 2, semitones 0, 4 and 7 become keys 2, 6 and 9. Nothing is folded into one octave
// here.
std::vector<std::string> picture(const ItemInKey& shown, const KeyboardGlyphs& glyphs) {
  std::vector<int> keys;
  const int root = pitch_class(shown.root);
  for (const NoteCell& cell : shown.cells) {
    if (cell.semitones) keys.push_back(root + *cell.semitones);
  }
  return keyboard_picture(keys, root, glyphs);
}

// The three rows under one another, each cell as wide as its widest text, broken into
// blocks that fit the line.
std::string note_rows(const ItemInKey& shown) {
  // One column per cell, its three texts in the order of kLabels below; the row number indexes
  // both.
  std::vector<std::array<std::string, 3>> columns;
  for (const NoteCell& cell : shown.cells) {
    std::array<std::string, 3> column{cell.note.value_or(std::string(kRest)),
                                      cell.interval.value_or(std::string(cell.note ? kNoInterval : "")),
                                      std::to_string(cell.degree)};
    columns.push_back(std::move(column));
  }
  constexpr std::array<std::string_view, 3> kLabels = {"notes", "intervals", "degrees"};
  std::string text;
  std::size_t first = 0;
  // The body runs at least once, so an item without cells still gets its three labels.
  do {
    std::size_t used = kIndent + kLabelWidth;
    std::size_t end = first;
    std::vector<std::size_t> widths;
    while (end < columns.size()) {
      std::size_t width = 0;
      for (const std::string& part : columns[end]) width = std::max(width, display_width(part));
      // The gap after the cell is not counted, as it is trimmed at the end of a line. The rows
      // start at 13, so cells two wide fit 17 to a block: the 17th ends at 79 and the 18th would
      // end at 83. The test end > first lets an overlong cell have a block to itself; without it
      // `end` would never move and the loop would not finish.
      if (end > first && used + width > kLineWidth) break;
      used += width + kCellGap;
      widths.push_back(width);
      ++end;
    }
    for (std::size_t row = 0; row < kLabels.size(); ++row) {
      std::string line = std::string(kIndent, ' ') + padded(kLabels[row], kLabelWidth);
      // widths starts afresh with each block, so it is indexed from the block's first column.
      for (std::size_t c = first; c < end; ++c) line += padded(columns[c][row], widths[c - first] + kCellGap);
      line.erase(line.find_last_not_of(' ') + 1);
      text += line + '\n';
    }
    first = end;
  } while (first < columns.size());
  return text;
}

std::string as_text(const ChosenItem& item, const ItemInKey& shown, const CliRequest& request,
                    const std::optional<FretboardRequest>& fretboard, const Style& style) {
  std::string text = style.heading(heading_of(item, shown)) + '\n';
  // instead_of holds the root that was asked for, and shown.root the one used in its place.
  if (shown.instead_of) {
    text += std::string(kIndent, ' ') + "spelled from " + note_text(shown.root) + ": " + note_text(*shown.instead_of) +
            " would need triple accidentals or more double ones\n";
  }
  text += note_rows(shown);
  if (shown.stopped_at) {
    text += std::string(kIndent, ' ') + "stops at degree " + std::to_string(*shown.stopped_at) +
            ": it has no note in this key\n";
  }
  // In text a fretboard takes the place of the keyboard, and it is drawn for any kind of item; the
  // keyboard is for scales and chords only.
  if (fretboard) {
    for (const std::string& row : fretboard_rows(shown, *fretboard, style)) text += std::string(kIndent, ' ') + row + '\n';
  } else if (pictured(item.kind)) {
    KeyboardGlyphs glyphs = request.ascii ? ascii_glyphs() : box_glyphs();
    // The colour goes into the glyph before the picture is drawn. as_json uses the glyphs as they
    // come, so its rows hold no escapes from Style.
    glyphs.root_mark = style.root_mark(glyphs.root_mark);
    for (const std::string& row : picture(shown, glyphs)) text += std::string(kIndent, ' ') + row + '\n';
  }
  return text;
}

std::string as_json(const ChosenItem& item, const ItemInKey& shown, const CliRequest& request,
                    const std::optional<FretboardRequest>& fretboard) {
  // The three lists run in parallel, one entry per cell. An absent note or interval is passed on
  // as absent, without the "-" and "?" of the text.
  std::vector<std::optional<std::string>> notes;
  std::vector<std::optional<std::string>> intervals;
  std::vector<int> degrees;
  for (const NoteCell& cell : shown.cells) {
    notes.push_back(cell.note);
    intervals.push_back(cell.interval);
    degrees.push_back(cell.degree);
  }
  JsonObject json;
  json.add_string("kind", kind_word(item.kind))
      .add_string("name", utf8_of(item.name))
      .add_string("key", shown.key_name)
      .add_string("root", note_text(shown.root))
      .add_string("heading", heading_of(item, shown))
      .add_strings("notes", notes)
      .add_strings("intervals", intervals)
      .add_ints("degrees", degrees)
      .add_json("stopped_at", shown.stopped_at ? std::to_string(*shown.stopped_at) : "null");
  // Unlike the text, the JSON can hold both a keyboard and a fretboard. Riffs and songs have no
  // "keyboard" member at all.
  if (pictured(item.kind)) json.add_strings("keyboard", picture(shown, request.ascii ? ascii_glyphs() : box_glyphs()));
  // The key asked for, when the item is spelled from its twin instead.
  json.add_json("asked_root", shown.instead_of ? json_string(note_text(*shown.instead_of)) : "null");
  if (fretboard) json.add_json("fretboard", fretboard_json(shown, *fretboard));
  return json.str();
}

}  // namespace

int run_show(const CliRequest& request, CliContext& context) {
  std::optional<FretboardRequest> fretboard;
  // Options and operands are checked before write_requested_midi, so a refused request leaves no
  // MIDI file behind.
  if (!read_fretboard_request(request, fretboard, context.err)) return kBadInputExit;
  const std::optional<ChosenItem> item = choose_item(request, context.err);
  if (!item) return kBadInputExit;
  write_requested_midi(request, *item);

  // JSON is never coloured, even when the context asks for colour.
  const Style style(context.colour && !request.json);
  // The output for all the keys is gathered first and written in one go.
  std::string text;
  for (std::size_t k = 0; k < item->keys.size(); ++k) {
    if (request.json) {
      text += as_json(*item, item->keys[k], request, fretboard) + '\n';
    } else {
      text += (k > 0 ? "\n" : "") + as_text(*item, item->keys[k], request, fretboard, style);
    }
  }
  context.out << text << std::flush;
  return 0;
}

}  // namespace modara
