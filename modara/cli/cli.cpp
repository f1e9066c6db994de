/*
 * Parses the whole argument list first, answers help or version next, and only then settles the
 * catalogue folder and hands the request to the subcommand it names.
 */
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
  CliRequest request = *parsed.request;
  if (request.help || request.version) {
    context.out << (request.help ? std::string(command_usage(request.command)) : version_text()) << std::flush;
    return 0;
  }
  CatalogueSearch search = context.catalogues;
  // The search is a copy, so the context keeps its own; the folder found replaces what --data
  // gave, and the request carries it to the subcommand.
  search.named = request.data_dir;
  request.data_dir = catalogue_folder(search);
  switch (request.command) {
    case Command::Show:
      return run_show(request, context);
    case Command::Find:
      return run_find(request, context);
    case Command::List:
      return run_list(request, context);
    case Command::Play:
      return run_play(request, context);
    case Command::Voices:
      return run_voices(request, context);
  }
  return kBadInputExit;
}

}  // namespace modara
