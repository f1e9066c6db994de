#pragma once
// The subcommands, each on a parsed request. Each returns the exit code.
#include "modara/cli/cli.h"
#include "modara/cli/cli_args.h"

namespace modara {

int run_show(const CliRequest& request, CliContext& context);
int run_find(const CliRequest& request, CliContext& context);
int run_list(const CliRequest& request, CliContext& context);
int run_play(const CliRequest& request, CliContext& context);
int run_voices(const CliRequest& request, CliContext& context);

}  // namespace modara
