// The terminal guard's signal handling on a fake terminal: the order in which it marks and
// switches the terminal, the signals its handlers block, and the terminal given back before
// each terminating signal ends the process, a stack overflow included.
#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

using platform::TerminalGuard;
using platform::TerminalModes;
using platform::TerminalPort;

constexpr std::array kGuardedSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV,
                                        SIGBUS, SIGFPE,  SIGILL, SIGTSTP, SIGCONT, SIGWINCH};

TerminalModes modes_on(int fd) {
  termios shell{};
  shell.c_lflag = ECHO | ICANON;
  termios program{};
  return TerminalModes{fd, fd, shell, program, "<enter>", "<leave>"};
}

// The fake terminal: each call the guard makes, in order, with whether the guard held the
// terminal as its own at that moment. The handlers run inside raise(), so the log may
// allocate.
std::vector<std::string> calls;
const TerminalGuard* watched = nullptr;

void log_call(const std::string& what) { calls.push_back(what + (watched->active() ? ", marked" : ", unmarked")); }

int fake_set_mode(int, const termios& mode) {
  log_call(mode.c_lflag == 0 ? "program mode" : "shell mode");
  return 0;
}
ssize_t fake_write(int, const void* bytes, std::size_t size) {
  log_call(std::string(static_cast<const char*>(bytes), size));
  return static_cast<ssize_t>(size);
}
void fake_stop() { log_call("stopped"); }

class TerminalGuardTest : public ::testing::Test {
 protected:
  TerminalGuardTest() { watched = &guard_; }
  ~TerminalGuardTest() override {
    guard_.restore();
    watched = nullptr;
  }
  std::vector<std::string> take_calls() { return std::exchange(calls, {}); }

  TerminalGuard guard_{modes_on(-1), TerminalPort{fake_set_mode, fake_write, fake_stop}};
};

TEST_F(TerminalGuardTest, EnteringMarksTheTerminalBeforeSwitchingItAndRestoringGivesItBackOnce) {
  guard_.enter();
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"program mode, marked", "<enter>, marked"}));
  guard_.restore();
  guard_.restore();
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"<leave>, unmarked", "shell mode, unmarked"}));
}

TEST_F(TerminalGuardTest, AStopGivesTheTerminalBackAndContinuingMarksItBeforeTakingItAgain) {
  guard_.enter();
  take_calls();
  ::raise(SIGTSTP);
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"<leave>, unmarked", "shell mode, unmarked", "stopped, unmarked"}));
  ::raise(SIGCONT);
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"program mode, marked", "<enter>, marked"}));
  EXPECT_TRUE(guard_.take_events().continued);
}

TEST_F(TerminalGuardTest, EachHandlerBlocksEveryOtherSignalAndRunsOnASignalStack) {
  for (int signal : kGuardedSignals) {
    struct sigaction action{};
    ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
    EXPECT_NE(action.sa_flags & SA_ONSTACK, 0) << "signal " << signal;
    for (int other : kGuardedSignals) EXPECT_EQ(::sigismember(&action.sa_mask, other), 1) << signal << " lets " << other << " in";
  }
  stack_t stack{};
  ASSERT_EQ(::sigaltstack(nullptr, &stack), 0);
  EXPECT_EQ(stack.ss_flags & SS_DISABLE, 0) << "no signal stack";
}

// A terminating signal on a guard over a real file: the terminal's bytes go to the file, so
// the parent can read what the dying process wrote.
struct Terminating {
  int signal;

  friend void PrintTo(const Terminating& row, std::ostream* out) { *out << "signal " << row.signal; }
};

class TerminalGuardDeathTest : public ::testing::TestWithParam<Terminating> {
 protected:
  // Runs `end` (which must end the process) on a guard that has entered the terminal, with
  // the signal `ignored` (when not 0) ignored before the guard is made.
  template <typename End>
  static void end_on_guard(const std::string& file, End end, int ignored = 0) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (ignored != 0) ::signal(ignored, SIG_IGN);
    TerminalGuard guard(modes_on(fd));
    guard.enter();
    end();
  }

  testing_support::TempFolder folder_{"modara-guard"};
};

TEST_P(TerminalGuardDeathTest, GivesTheTerminalBackBeforeTheSignalEndsTheProcess) {
  const Terminating row = GetParam();
  const std::string file = folder_.path("terminal");
  EXPECT_EXIT(end_on_guard(file, [&] { ::raise(row.signal); }), ::testing::KilledBySignal(row.signal), "");
  EXPECT_EQ(folder_.read("terminal"), "<enter><leave>");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalGuardDeathTest,
                         ::testing::Values(Terminating{SIGINT}, Terminating{SIGTERM}, Terminating{SIGHUP},
                                           Terminating{SIGQUIT}, Terminating{SIGABRT}, Terminating{SIGSEGV},
                                           Terminating{SIGBUS}, Terminating{SIGFPE}, Terminating{SIGILL},
                                           Terminating{SIGTRAP}, Terminating{SIGSYS}, Terminating{SIGXCPU},
                                           Terminating{SIGXFSZ}, Terminating{SIGUSR1}, Terminating{SIGUSR2},
                                           Terminating{SIGALRM}, Terminating{SIGVTALRM}, Terminating{SIGPROF},
                                           Terminating{SIGIO}, Terminating{SIGPWR}, Terminating{SIGSTKFLT},
                                           Terminating{SIGPIPE}, Terminating{SIGRTMIN}, Terminating{SIGRTMAX}));

// A signal the program was started with ignored (as under nohup) stays ignored.
TEST_F(TerminalGuardDeathTest, ASignalIgnoredFromTheStartStaysIgnored) {
  const std::string file = folder_.path("terminal");
  EXPECT_EXIT(end_on_guard(file,
                           [] {
                             ::raise(SIGHUP);
                             ::_exit(7);
                           },
                           SIGHUP),
              ::testing::ExitedWithCode(7), "");
}

volatile bool keep_recursing = true;

// Recurses until the stack runs out; each frame holds a page of its own.
int overflow_stack(int depth) {
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  if (!keep_recursing) return page[0];
  return overflow_stack(depth + 1) + page[0];
}

TEST_F(TerminalGuardDeathTest, GivesTheTerminalBackOnAStackOverflow) {
  const std::string file = folder_.path("terminal");
  EXPECT_EXIT(end_on_guard(file, [] { overflow_stack(0); }), ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EQ(folder_.read("terminal"), "<enter><leave>");
}

}  // namespace
