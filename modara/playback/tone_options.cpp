/*
 * Reads the tone options in two ways, by substring search of a command tail or by whole-word
 * match, and applies them when a tone is sounded. Quiet returns before the platform is reached, so
 * a quiet tone takes no playing time either.
 */
#include "modara/playback/tone_options.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace modara {

namespace {

constexpr std::string_view kQuiet = "-q";
constexpr std::string_view kLow = "-l";
constexpr std::string_view kSlow = "-s";

}  // namespace

ToneOptions first_tone_option(std::string_view command_tail) {
  auto has = [&](std::string_view option) { return command_tail.find(option) != std::string_view::npos; };
  // The order of these tests decides, not the order in the tail: "-s -q" gives quiet alone.
  if (has(kQuiet)) return ToneOptions{true, false, false};
  if (has(kLow)) return ToneOptions{false, true, false};
  if (has(kSlow)) return ToneOptions{false, false, true};
  return {};
}

ToneOptions tone_options_of(std::span<const std::string> words) {
  auto has = [&](std::string_view option) { return std::find(words.begin(), words.end(), option) != words.end(); };
  return ToneOptions{has(kQuiet), has(kLow), has(kSlow)};
}

void play_tone(platform::Platform& platform, int duration, int hz, ToneOptions options) {
  if (options.quiet) return;
  int pitch = hz;
  // Rests and the "Bad" marker stay above hearing: halving them would make a whine.
  if (options.low && hz < platform::kAudibleLimitHz) pitch = static_cast<int>(std::floor(hz / 2.0 + 0.5));
  platform.sound(options.slow ? 2 * duration : duration, pitch);
}

}  // namespace modara
