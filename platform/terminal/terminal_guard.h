#pragma once
// Puts the terminal back as it was on every way out of the process, and tells the terminal
// backend when it must repaint.
//
// Ways out: restore() (the backend's destructor, or the program's entry before it reports
// a run-time error), exit(), an exception nobody caught (through std::terminate), and every
// signal whose default action ends the process: requests from outside (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGUSR1, ...), crashes (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS, SIGABRT), limits and timers (SIGXCPU, SIGXFSZ, SIGALRM, SIGVTALRM, SIGPROF),
// SIGPIPE, SIGIO, SIGPWR, SIGSTKFLT and the real-time signals: restore, then die by the
// same signal, with its core dump where the system makes one. A signal the program was
// started with ignored (as under nohup) stays ignored; with SIGXFSZ ignored, a file that
// reaches the size limit fails its write (EFBIG) and the program reports it.
// SIGTSTP gives the terminal back and stops; SIGCONT takes it over again and asks for a
// repaint; SIGWINCH asks for a repaint at the new size.
//
// Signal handlers can reach only static storage, so what they need (the file descriptors,
// the two terminal modes, the bytes that enter and leave the program's screen, the calls
// that switch the terminal) lives in one fixed record filled before any handler is
// installed. Handlers use only async-signal-safe calls: write(2), tcsetattr(3),
// sigaction(2), sigprocmask(2), raise(3). Each runs with every other signal
// blocked, and on a stack of its own, so that a stack overflow still gives the terminal
// back. The terminal is marked as the program's before it is switched, so a signal that
// comes in between finds something to give back. Only one guard may exist at a time, and
// it must be made on the thread that draws (the signal stack belongs to that thread).
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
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

// The calls through which the guard switches the terminal and stops the process. Plain
// functions, since signal handlers call them; a test puts its own in their place.
struct TerminalPort {
  int (*set_mode)(int fd, const termios& mode);
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  void (*stop)();  // stops the process until SIGCONT
};

// The terminal and process themselves.
TerminalPort system_terminal_port();

class TerminalGuard {
 public:
  explicit TerminalGuard(const TerminalModes& modes, const TerminalPort& port = system_terminal_port());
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
