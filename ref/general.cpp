/*
 * Mixes plain text and number helpers with services that act on the platform and on the fact
 * stores in Databases. Counters and the stored text live in the general store, where an update
 * removes facts and adds a new one instead of changing one in place. The beep only reads the
 * program definitions. The information box and the memory report note the active window first,
 * since opening their own changes it, and return to it after removing theirs.
 */
#include "ref/general.h"

#include "platform/error_numbers.h"
#include "platform/io/format.h"
#include "platform/io/integer.h"
#include "platform/io/text.h"
#include "platform/platform.h"
#include "platform/run_time_error.h"
#include "ref/constant.h"
#include "ref/tpreds.h"
#include "ref/window.h"

namespace ref {

std::optional<std::string> nth_string(int n, const Items& items) {
  if (n == 0) return std::string();
  if (n < 0 || static_cast<std::size_t>(n) > items.size()) return std::nullopt;
  return items[static_cast<std::size_t>(n) - 1];
}

std::string repeat_string(std::string_view text, int n) {
  if (n <= 0 || text.empty()) return {};
  const auto count = static_cast<std::size_t>(n);
  // Dividing the limit avoids a product that could overflow, and count is at least 1 here. Were
  // the limit 10, 3 repeats would allow 3 characters (9 in all) and refuse 4 (12).
  if (text.size() > platform::text::kMaxLength / count) {
    throw platform::RunTimeError(platform::error::kStringTooLong,
                                 "repeating a text of " + std::to_string(text.size()) + " characters " +
                                     std::to_string(n) + " times exceeds " +
                                     std::to_string(platform::text::kMaxLength) + " characters");
  }
  std::string result;
  result.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) result += text;
  return result;
}

// --- screen and sound ------------------------------------------------------------------

namespace {

using platform::Fact;

constexpr int kBeepHz = 1000;
constexpr int kBeepCentiseconds = 50;
constexpr int kInfoBoxCentiseconds = 36;
constexpr std::string_view kMemoryWindow = "memory";
constexpr std::string_view kMemoryStatus = "message";
constexpr std::string_view kBreakOn = "on";

const platform::WindowParams& info_box_params() {
  static const platform::WindowParams params{window::kInformationBox, attr::kInformationBox, attr::kInformationBox,
                                             " Information ", 4, 4, 6, 40, true, platform::kCentredTitle,
                                             platform::kDoubleBorder};
  return params;
}

std::optional<double> first_counter(const Databases& databases, std::string_view name) {
  const std::optional<Fact> counter = databases.general.find_first(kind::kCounter, name_is(name));
  if (!counter) return std::nullopt;
  return counter->fields[1].as_real();
}

// Replaces the first counter fact for `name` by one with the value `step` away from it; a
// fresh counter starts at `fresh`.
double step_counter(Databases& databases, std::string_view name, double step, double fresh) {
  const std::optional<double> old = first_counter(databases, name);
  // From 5 an increment gives 6 and a decrement 4. With no fact yet `step` is not applied, which
  // is how a first decrement gives 0.
  const double value = old ? *old + step : fresh;
  if (old) databases.general.remove_first(kind::kCounter, name_is(name));
  databases.general.add(kind::kCounter, {std::string(name), value});
  return value;
}

void add_stored_text(Databases& databases, std::string text) {
  databases.general.add(kind::kStoredString, {std::move(text)});
}

}  // namespace

void sound_beep(platform::Platform& platform, const Databases& databases) {
  // Both tests apply to the same fact, so a sound toggle with another value does not hide a later
  // one that is on.
  const std::optional<Fact> sound = databases.program_definitions.find_first(kind::kToggleDef, [](const Fact& f) {
    return named(f, "sound") && f.fields[1].as_string() == "on";
  });
  if (sound) platform.sound(kBeepCentiseconds, kBeepHz);
}

void info_box(platform::Platform& platform, const Databases& databases, std::string_view text) {
  platform::WindowLayer& windows = platform.windows();
  const std::optional<int> caller = windows.active();
  windows.open(info_box_params());
  windows.write(text);
  sound_beep(platform, databases);
  platform.pause(kInfoBoxCentiseconds);
  windows.remove(window::kInformationBox, true);
  return_to(windows, caller);
}

bool memory_report(platform::Platform& platform, Databases& databases) {
  platform::WindowLayer& windows = platform.windows();
  const std::string break_setting = platform.break_switch();
  platform.set_break_switch(std::string(kBreakOn));
  // Taken once, before the window and the status line are made, so the report and the three
  // figures describe the same moment.
  const platform::text::MemoryFigures figures = platform::text::memory_figures();
  const std::string figures_text = platform::format("\n\n\tA=%\n\tB=%\n\tC=%", {figures.a, figures.b, figures.c});
  const std::optional<int> caller = windows.active();
  window_make(platform, databases, kMemoryWindow);
  status_make(platform, databases, kMemoryStatus);
  windows.write(platform::text::memory_report(figures));
  windows.write(figures_text);
  if (!read_key(platform)) return false;
  window_remove(platform, databases, kMemoryWindow);
  status_remove(platform);
  platform.set_break_switch(break_setting);
  return_to(windows, caller);
  return true;
}

std::optional<std::string> prompt_line(platform::Platform& platform, std::string_view prompt) {
  platform.windows().write(prompt);
  return platform.read_line();
}

// The end test follows the call, so equal bounds give one call and i is never stepped past `to`,
// which keeps a bound at the limit of int from overflowing. From 3 to 1 the calls are 3, 2, 1.
void count_loop(int from, int to, const std::function<void(int)>& body) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    body(i);
    if (i == to) return;
  }
}

// --- counters and the stored text ------------------------------------------------------

double counter_inc(Databases& databases, std::string_view name) { return step_counter(databases, name, 1, 1); }

double counter_dec(Databases& databases, std::string_view name) { return step_counter(databases, name, -1, 0); }

double counter_get(const Databases& databases, std::string_view name) {
  return first_counter(databases, name).value_or(0);
}

void counter_set(Databases& databases, std::string_view name, double value) {
  databases.general.remove_all(kind::kCounter, name_is(name));
  databases.general.add(kind::kCounter, {std::string(name), value});
}

void text_prepend(Databases& databases, std::string_view text) {
  // text_get hands back its own copy, which stays valid when the fact is removed next. The
  // predicate accepts any fact, so the one removed is the first, the same one text_get read.
  const std::string old = text_get(databases);
  databases.general.remove_first(kind::kStoredString, [](const Fact&) { return true; });
  add_stored_text(databases, platform::text::concat(text, old));
}

std::string text_get(const Databases& databases) {
  const platform::FactRange stored = databases.general.facts(kind::kStoredString);
  return stored.empty() ? std::string() : std::string(stored[0].fields[0].as_string());
}

// Texts that differ from `text` are kept, so the store can hold several, of which text_get reads
// the first.
void text_put(Databases& databases, std::string_view text) {
  databases.general.remove_all(kind::kStoredString, name_is(text));
  add_stored_text(databases, std::string(text));
}

// --- conversions -----------------------------------------------------------------------

int count_substring(std::string_view text, std::string_view sub) {
  // An empty text is found everywhere without moving on: there is nothing to count.
  if (sub.empty()) return 0;
  int count = 0;
  // The search resumes after the whole match, so "aa" is found twice in "aaaa", at 0 and 2, not
  // three times.
  for (std::size_t at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size())) {
    count = platform::integer::add(count, 1);
  }
  return count;
}

std::string group_thousands(std::string_view digits) {
  constexpr std::size_t kGroup = 3;
  std::string grouped;
  // For 1234567 the commas come at i = 1 and i = 4, where 6 and 3 characters remain; i = 0 is left
  // out so that 123 gets no leading comma.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before every character that starts a group of three counted from the end.
    if (i != 0 && (digits.size() - i) % kGroup == 0) grouped += ',';
    grouped += digits[i];
  }
  return platform::text::checked(std::move(grouped));
}

RealParts real_split(double r) {
  const std::string text = platform::text::real_to_text(r);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return RealParts{text, ""};
  // The "." stays with the fraction, so joining the parts gives the text again: 12.5 becomes 12
  // and .5.
  return RealParts{text.substr(0, point), text.substr(point)};
}

// Cutting the text drops digits without rounding, so -3.7 gives -3, towards zero. With no fraction
// r itself is returned, not read back from text.
std::optional<double> real_trunc(double r) {
  const RealParts parts = real_split(r);
  if (parts.fraction.empty()) return r;
  return platform::text::text_to_real(parts.whole);
}

}  // namespace ref
