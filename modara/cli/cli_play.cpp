// modara play KIND NAME [KEY]: the item sounded as the full-screen program plays it, each
// note printed as it sounds.
#include <algorithm>

#include "modara/cli/cli_commands.h"
#include "modara/cli/cli_devices.h"
#include "modara/cli/cli_item.h"
#include "modara/cli/cli_style.h"
#include "modara/cli/cli_text.h"
#include "modara/playback/voice_choice.h"
#include "platform/platform.h"

namespace modara {

int run_play(const CliRequest& request, CliContext& context) {
  if (request.voice) {
    if (std::optional<VoiceRefused> refused = check_voice_name(*request.voice)) {
      context.err << "modara play: " << refused->line << '\n';
      return kBadInputExit;
    }
  }
  const std::optional<ChosenItem> item = choose_item(request, context.err);
  if (!item) return kBadInputExit;
  const bool quiet = request.tones.quiet;
  // The voice is loaded before anything plays, so its SoundFont never delays the first note;
  // a quiet run needs none.
  std::unique_ptr<platform::VoiceSynth> voice;
  if (request.voice && !quiet) {
    VoiceChoice choice = load_voice(*request.voice);
    if (auto* refused = std::get_if<VoiceRefused>(&choice)) {
      context.err << "modara play: " << refused->line << '\n';
      return kBadInputExit;
    }
    voice = std::move(std::get<std::unique_ptr<platform::VoiceSynth>>(choice));
  }
  write_requested_midi(request, *item);

  const Style style(context.colour);
  platform::SoundDevices sound = context.open_sound(std::move(voice));
  NoDisplay display;
  NoKeyboard keyboard;
  platform::Platform platform(platform::Devices{display, keyboard, *sound.speaker, *sound.clock});
  PerformanceListener listener;
  listener.key_begins = [&](std::size_t k) {
    context.out << (k > 0 ? "\n" : "") << style.heading(heading_of(*item, item->keys[k])) << '\n' << std::flush;
  };
  listener.note_begins = [&](std::size_t k, std::size_t i) {
    context.out << (i > 0 ? " " : "") << item->keys[k].cells[i].note.value_or("-") << std::flush;
  };
  perform_keys(platform, *item, request.tones, listener);
  if (!item->keys.empty()) context.out << '\n';
  context.out << std::flush;
  return 0;
}

}  // namespace modara
