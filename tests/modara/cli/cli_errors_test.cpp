// Error messages about bad input stay one line and send no control bytes to the terminal:
// a newline or an escape in an operand is shown escaped.
#include <gtest/gtest.h>

#include "modara/cli/cli_fixture.h"

namespace {

using modara::testing::Cli;

TEST_F(Cli, ControlBytesInTheInputAreShownEscapedInTheMessage) {
  const std::string bad = "a\nb\x1b[2J\x7f";
  const std::string shown = "a\\nb\\x1b[2J\\x7f";
  const std::vector<std::vector<std::string>> cases = {
      {"show", bad, "Major"},          {"show", "scale", bad},        {"show", "scale", "Major", bad},
      {"find", "C", bad},              {"show", "scale", "Ma" + bad}, {"list", bad},
      {"show", "scale", "Major", "--" + bad},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    EXPECT_EQ(run(args), 2);
    const std::string message = errors();
    EXPECT_NE(message.find(shown), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
  }
}

}  // namespace
