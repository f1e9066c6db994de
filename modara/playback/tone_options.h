#pragma once
// The tone options -q (quiet), -l (low: an octave down) and -s (slow: twice as long), and
// the one operation that sounds a tone with them.
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Platform;
}

namespace modara {

struct ToneOptions {
  bool quiet = false;
  bool low = false;
  bool slow = false;
  friend bool operator==(const ToneOptions&, const ToneOptions&) = default;
};

// The full-screen program's reading of its command tail: "-q", "-l" or "-s" anywhere in it
// (case-sensitive, inside a longer word too), and only the first that applies, in that
// order, takes effect.
ToneOptions first_tone_option(std::string_view command_tail);
// The subcommands' reading: each of the words "-q", "-l" and "-s" given counts, so -l -s is
// an octave lower and slower. Other words are ignored.
ToneOptions tone_options_of(std::span<const std::string> words);

// Sounds one tone: nothing when quiet; an octave lower when low (a rest or the "Bad" marker,
// above hearing, stays there); twice as long when slow.
void play_tone(platform::Platform& platform, int duration, int hz, ToneOptions options);

}  // namespace modara
