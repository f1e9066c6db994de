// modara voices: the instruments a voice can be chosen from.
#include "modara/cli/cli_commands.h"
#include "modara/playback/voice_choice.h"

namespace modara {

int run_voices(const CliRequest& request, CliContext& context) {
  if (!request.operands.empty()) {
    context.err << "modara voices: takes no operands\n";
    return kBadInputExit;
  }
  context.out << voice_list() << std::flush;
  return 0;
}

}  // namespace modara
