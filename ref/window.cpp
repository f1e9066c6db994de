/*
 * Turns names into status lines and windows on the screen by looking up facts and handing their
 * fields to the window layer. The window functions first see that the definitions are loaded, with
 * a flag fact in the general database as the shared record of it, then look the name up and open,
 * bring forward or remove by the window number found. Status lines skip the loading step, so one
 * drawn before the definitions are there shows the text for a missing status. Sizes are fitted to
 * the real screen only when a window is opened.
 */
#include "ref/window.h"

#include <array>

#include "platform/facts/fact_loader.h"
#include "platform/io/files.h"
#include "platform/io/format.h"
#include "platform/io/integer.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/message.h"
#include "ref/status.h"

namespace ref {

namespace {

using platform::Fact;

// Serves both as the name of the flag that records a finished load and as the name looked for
// among the file_def facts.
constexpr std::string_view kWindowFlag = "window";
constexpr std::string_view kLabelSeparator = "\xDD";
constexpr int kMissingStatusAttr = attr::kStatusLine;
// The screen size that window definitions are written for.
constexpr int kDefinedRows = 25;
constexpr int kDefinedCols = 80;

// Labels of the keys that have one; a function key's label depends on its block of ten.
struct LabelFormat {
  KeyTag tag;
  int first = 0;  // the range of fkey numbers; unused for alt and ctrl
  int last = 0;
  int subtract = 0;  // fkey number minus this is the number shown
  std::string_view format;
};

// Leaves the last block open at the top, so numbers above 40 still count as Alt keys: fkey(45)
// gives "Alt-F15".
constexpr int kLastFkey = platform::integer::kMax;

// The fkey ranges do not overlap, so one row at most fits a key. For fkey(12) it is the row 11 to
// 20, and 12 - 10 gives "Shift-F2".
constexpr std::array<LabelFormat, 6> kLabelFormats{{
    {KeyTag::alt, 0, 0, 0, "Alt-%"},
    {KeyTag::ctrl, 0, 0, 0, "Ctrl-%"},
    {KeyTag::fkey, 1, 10, 0, "F%"},
    {KeyTag::fkey, 11, 20, 10, "Shift-F%"},
    {KeyTag::fkey, 21, 30, 20, "Ctrl-F%"},
    {KeyTag::fkey, 31, kLastFkey, 30, "Alt-F%"},
}};

std::optional<std::string> label_of(const LabelFormat& label, const Key& key) {
  if (key.tag != label.tag) return std::nullopt;
  // For alt and ctrl the argument is a character code. Wrapped in Char it prints as the character,
  // so 81 gives "Alt-Q" and not "Alt-81".
  if (key.tag != KeyTag::fkey) {
    return platform::format(label.format, {platform::Char{static_cast<std::uint8_t>(key.arg)}});
  }
  // No row starts below 1, so fkey(0) and negative numbers end up without a label.
  if (key.arg < label.first || key.arg > label.last) return std::nullopt;
  return platform::format(label.format, {key.arg - label.subtract});
}

int field_int(const Fact& fact, std::size_t index) { return fact.fields[index].as_int(); }
std::string field_text(const Fact& fact, std::size_t index) { return std::string(fact.fields[index].as_string()); }

bool window_defs_loaded(const Databases& databases) {
  return databases.general.find_first(kind::kFlag, name_is(kWindowFlag)).has_value();
}

void load_if_needed(platform::Platform& platform, Databases& databases) {
  // After a failed load the flag is still unset, so the next call tries again.
  if (!window_defs_loaded(databases)) load_window_defs(platform, databases);
}

// Takes the parameters by value, so the caller's copy keeps the size as defined. Only height and
// width change; the position is passed on as it stands.
void open_adjusted(platform::Platform& platform, platform::WindowParams params) {
  const platform::ScreenSize size = screen_adjust(platform, params.height, params.width);
  params.height = size.rows;
  params.width = size.cols;
  platform.windows().open(params);
}

}  // namespace

// --- named status lines ----------------------------------------------------------------

StatusDef status_def_lookup(const Databases& databases, std::string_view name) {
  const std::optional<Fact> found = databases.window_definitions.find_first(kind::kStatusDef, name_is(name));
  if (!found) return StatusDef{kMissingStatusAttr, platform::format("Status '%' is missing", {name})};
  return StatusDef{field_int(*found, 1), field_text(*found, 2)};
}

std::optional<std::string> key_label(const Key& key) {
  for (const LabelFormat& label : kLabelFormats) {
    if (std::optional<std::string> text = label_of(label, key)) return text;
  }
  return std::nullopt;
}

std::string quick_key_label(const Databases& databases, std::string_view name) {
  for (const Fact& fact : databases.quick_keys.facts(kind::kQuickKeyDef)) {
    if (field_text(fact, 1) != name) continue;
    const std::optional<Key> key = key_from_term(fact.fields[0].as_term());
    // A fact whose key cannot be read, or has no label, does not end the search: a later fact for
    // the same name may still supply one.
    if (!key) continue;
    if (std::optional<std::string> label = key_label(*key)) return std::string(kLabelSeparator) + *label;
  }
  return std::string(kLabelSeparator);
}

// Text and label are looked up independently, so a name without a status_def can still show its
// quick key.
void status_make(platform::Platform& platform, const Databases& databases, std::string_view name) {
  const StatusDef status = status_def_lookup(databases, name);
  const std::string label = quick_key_label(databases, name);
  draw_status_row(platform, StatusRow{window::kNamedStatusLine, status.attr, status.text, label, kQuickKeyLabelWidth});
}

void status_change(platform::Platform& platform, const Databases& databases, std::string_view name) {
  // status_make opens a further window rather than replacing one, so without this removal the
  // lines would pile up.
  status_remove(platform);
  status_make(platform, databases, name);
}

void status_remove(platform::Platform& platform) { platform.windows().remove(window::kNamedStatusLine, true); }

// --- named windows ---------------------------------------------------------------------

void load_window_defs(platform::Platform& platform, Databases& databases) {
  for (const Fact& file : databases.program_definitions.facts(kind::kFileDef)) {
    // A file_def whose file is absent is passed over, which lets a later one of the same name act
    // as a fallback.
    if (!named(file, kWindowFlag) || !platform::Channels::file_exists(field_text(file, 1))) continue;
    platform::load_fact_file(databases.window_definitions, field_text(file, 1));
    // Set only after the load has returned: an error thrown by the loader skips this line, and the
    // definitions do not count as loaded.
    databases.general.add(kind::kFlag, {std::string(kWindowFlag)});
    return;
  }
  program_error(platform, databases, " Program Error ",
                "\n Window definition file\n\n does not exist or cannot be found");
}

platform::WindowParams window_def_lookup(platform::Platform& platform, const Databases& databases,
                                         std::string_view name) {
  const std::optional<Fact> found = databases.window_definitions.find_first(kind::kWindowDef, name_is(name));
  if (!found) {
    // An undefined name is a fault in the program's set-up: there is nothing to go on with,
    // also when the box's own key read fails.
    program_error(platform, databases, " Program error ", platform::format(" Window Named '%' was not found ", {name}));
    // The code below dereferences the result, so it relies on this call not returning.
    platform.exit(1);
  }
  const Fact def = *found;
  // The fields are matched to the members of WindowParams by position, so the order here must
  // follow that struct. Field 9 is a number used as a yes or no: anything but 0 is true.
  return platform::WindowParams{field_int(def, 1),  field_int(def, 2),  field_int(def, 3),
                                field_text(def, 4), field_int(def, 5),  field_int(def, 6),
                                field_int(def, 7),  field_int(def, 8),  field_int(def, 9) != 0,
                                field_int(def, 10), field_text(def, 11)};
}

platform::ScreenSize screen_adjust(const platform::Platform& platform, int height, int width) {
  using platform::integer::add;
  using platform::integer::subtract;
  const platform::ScreenSize screen = platform.windows().screen_size();
  // On a screen of 50 rows and 132 columns, a 10 x 40 window becomes 35 x 92; on one of 25 x 80 it
  // keeps its size.
  return platform::ScreenSize{add(height, subtract(screen.rows, kDefinedRows)),
                              add(width, subtract(screen.cols, kDefinedCols))};
}

void window_make(platform::Platform& platform, Databases& databases, std::string_view name) {
  load_if_needed(platform, databases);
  open_adjusted(platform, window_def_lookup(platform, databases, name));
}

void window_use(platform::Platform& platform, Databases& databases, std::string_view name) {
  load_if_needed(platform, databases);
  const platform::WindowParams params = window_def_lookup(platform, databases, name);
  // Only the number is compared. A window opened under another name with the same number is
  // brought forward as it is, and the geometry looked up here is not applied to it.
  if (platform.windows().exists(params.number)) {
    platform.windows().shift(params.number);
  } else {
    open_adjusted(platform, params);
  }
}

void window_remove(platform::Platform& platform, Databases& databases, std::string_view name) {
  load_if_needed(platform, databases);
  // Removal goes through the full lookup to get the number, so an undefined name ends the program
  // here too.
  platform.windows().remove(window_def_lookup(platform, databases, name).number, true);
}

void return_to(platform::WindowLayer& windows, std::optional<int> caller) {
  // The window may have been removed in the meantime, so its number is checked before it is made
  // active.
  if (caller && windows.exists(*caller)) windows.go_to(*caller);
}

}  // namespace ref
