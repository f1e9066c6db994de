#pragma once
// Puts the terminal back as it was on every way out of the process, and tells the terminal
// backend when it must repaint.
//
// Ways out: restore() (the backend's destructor, or the program's entry before it reports
// a run-time error), exit(), an exception nobody caught (through std::terminate), and the
// signals SIGINT, SIGTERM and SIGHUP from outside (restore, then exit with 128 + the
// signal), SIGQUIT and SIGABRT (restore, then the signal's own action). SIGTSTP gives the
// terminal back and stops; SIGCONT takes it over again and asks for a repaint; SIGWINCH
// asks for a repaint at the new size.
//
// Signal handlers can reach only static storage, so what they need (the file descriptors,
// the two terminal modes, the bytes that enter and leave the program's screen) lives in one
// fixed record filled before any handler is installed. Handlers use only async-signal-safe
// calls: write(2), tcsetattr(3), sigaction(2), sigprocmask(2), raise(3), _exit(2). Only one
// guard may exist at a time.
#include <termios.h>

#include <string>

namespace platform {

struct TerminalModes {
  int input_fd;
  int output_fd;
  termios shell_mode;    // as found, and given back
  termios program_mode;  // raw, no echo, no signals from keys, no flow control
  std::string enter;     // bytes that switch to the program's screen
  std::string leave;     // bytes that switch back
};

class TerminalGuard {
 public:
  explicit TerminalGuard(const TerminalModes& modes);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // Switches the terminal to the program's mode and screen.
  void enter();
  // Gives the terminal back as it was found; does nothing if it already has been.
  void restore();
  bool active() const;

  // Readable (for poll) while an event is pending.
  int wake_fd() const;
  struct Events {
    bool resized = false;
    bool continued = false;  // the terminal was given away and taken back: repaint it all
  };
  // The events since the last call, cleared.
  Events take_events();
};

}  // namespace platform
