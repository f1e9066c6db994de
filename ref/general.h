#pragma once
// General services offered to applications: string operations on item lists and texts, a
// beep and an information box, the memory report, named counters and a stored text kept in
// the general store, a prompt, and number and text conversions.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ref/master.h"
#include "ref/tdoms.h"

namespace platform {
class Platform;
}

namespace ref {

// The n-th item, counting from 1; "" for n = 0 whatever the list. Nothing when the list
// has fewer than n items, and for a negative n.
std::optional<std::string> nth_string(int n, const Items& items);

// `text` repeated `n` times; "" for n of 0 or less. A result longer than the platform's
// text limit is run-time error 1602.
std::string repeat_string(std::string_view text, int n);

// --- screen and sound ------------------------------------------------------------------

// A beep, 1000 Hz for half a second, when the program definitions hold
// toggle_def("sound", "on"); nothing otherwise.
void sound_beep(platform::Platform& platform, const Databases& databases);
// Shows `text` in the information box, window 54, beeps, waits 36 hundredths of a second
// and removes the box again; the caller's window is active afterwards.
void info_box(platform::Platform& platform, const Databases& databases, std::string_view text);
// Shows the memory statistics and the three figures in the named window "memory", with the
// named status line "message", until a key is pressed; then removes both. Fails when the
// key read fails, leaving both on screen.
bool memory_report(platform::Platform& platform, Databases& databases);
// Writes `prompt` at the cursor of the active window and reads one line there. Fails when
// the line input fails (Ctrl-Z, or input that has ended).
std::optional<std::string> prompt_line(platform::Platform& platform, std::string_view prompt);

// Calls `body` with each integer from `from` to `to`, counting up or down; once when they
// are equal.
void count_loop(int from, int to, const std::function<void(int)>& body);

// --- counters and the stored text, in the general store ---------------------------------

// The counter's value plus one (a fresh counter gives 1), stored as its newest fact.
double counter_inc(Databases& databases, std::string_view name);
// The counter's value minus one; a fresh counter gives 0, not -1.
double counter_dec(Databases& databases, std::string_view name);
// The value of the first counter fact for `name`; 0 when there is none.
double counter_get(const Databases& databases, std::string_view name);
// Sets the counter to `value`, dropping every earlier fact for it.
void counter_set(Databases& databases, std::string_view name, double value);

// Puts `text` in front of the stored text (or stores it when there is none).
void text_prepend(Databases& databases, std::string_view text);
// The first stored text; "" when there is none.
std::string text_get(const Databases& databases);
// Stores `text` as the newest stored text, dropping those equal to it.
void text_put(Databases& databases, std::string_view text);

// --- conversions -----------------------------------------------------------------------

// The number of times `sub` occurs in `text`, counted left to right without overlaps; 0
// when it does not occur, and for an empty `sub`.
int count_substring(std::string_view text, std::string_view sub);
// `digits` with "," between groups of three characters counted from the right:
// 1234567 gives 1,234,567. Any text is grouped, character by character.
std::string group_thousands(std::string_view digits);

struct RealParts {
  std::string whole;
  std::string fraction;  // "" or starting with "."
  friend bool operator==(const RealParts&, const RealParts&) = default;
};
// The real as text (the platform's conversion, in fixed notation), split at its first ".".
RealParts real_split(double r);
// The real without its fraction, read back from the text before the "."; a real written
// without "." stays as it is. Fails when that text does not read back as a number.
std::optional<double> real_trunc(double r);

}  // namespace ref
