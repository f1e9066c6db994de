// The framework tour: a small program on the framework alone that shows each of its
// services on the real terminal and speaker. "-q" anywhere in the arguments keeps it quiet.
#include <string>
#include <vector>

#include "examples/framework_tour/tour.h"
#include "platform/program_entry.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return platform::run_on_terminal("framework-tour", args, tour::run);
}
