#include "modara/cli/cli.h"

#include "modara/cli/cli_commands.h"
#include "modara/cli/cli_usage.h"
#include "platform/io/escaped.h"

namespace modara {

int run_cli(const std::vector<std::string>& args, CliContext& context) {
  const ParsedArgs parsed = parse_cli_args(args);
  if (!parsed.request) {
    context.err << platform::controls_escaped(parsed.error) << '\n';
    return kBadInputExit;
  }
  const CliRequest& request = *parsed.request;
  if (request.help || request.version) {
    context.out << (request.help ? std::string(command_usage(request.command)) : version_text()) << std::flush;
    return 0;
  }
  switch (request.command) {
    case Command::Show:
      return run_show(request, context);
    case Command::Find:
      return run_find(request, context);
    case Command::List:
      return run_list(request, context);
    case Command::Play:
      return run_play(request, context);
  }
  return kBadInputExit;
}

}  // namespace modara
