#pragma once
// The program's help texts: the whole program, and each subcommand.
#include <string>
#include <string_view>

#include "modara/cli/cli_args.h"

namespace modara {

// What `modara --help` prints: the full-screen program and every subcommand.
std::string_view program_usage();
// What `modara COMMAND --help` prints.
std::string_view command_usage(Command command);
// What `modara --version` prints: the product's name and version, and a line break.
std::string version_text();

}  // namespace modara
