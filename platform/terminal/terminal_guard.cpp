#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

enum Mode : int { kOff, kOn, kSuspended };

constexpr std::size_t kMaxSequence = 256;
// Ample for the handlers, which call a few system functions and nothing else.
constexpr std::size_t kSignalStackSize = 64 * 1024;
// Every signal whose default action ends the process (the real-time ones too, below): the
// requests from outside, the crashes, and the limits and timers nobody here sets.
constexpr std::array kEndingSignals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV, SIGBUS,
                                       SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ, SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT,
                                       SIGPIPE};
constexpr std::array kOtherSignals = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kSignalCount = 65;  // 1..64 on Linux, real-time signals included

struct Bytes {
  char data[kMaxSequence];
  std::size_t size;
};

// Everything the handlers touch. Filled before the handlers are installed and not changed
// while they are, except the atomics.
struct GuardRecord {
  std::atomic<bool> installed{false};
  std::atomic<int> mode{kOff};
  std::atomic<bool> resized{false};
  std::atomic<bool> continued{false};
  int input_fd = -1;
  int output_fd = -1;
  int wake_read = -1;
  int wake_write = -1;
  termios shell_mode{};
  termios program_mode{};
  Bytes enter{};
  Bytes leave{};
  TerminalPort port{};
  struct sigaction previous[kSignalCount]{};
  bool handled[kSignalCount]{};
  std::terminate_handler previous_terminate = nullptr;
  bool own_signal_stack = false;
  alignas(16) char signal_stack[kSignalStackSize];
};

GuardRecord record;  // static storage: the only memory a signal handler may use

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "signal handlers need lock-free atomics");

Bytes to_bytes(const std::string& text) {
  Bytes bytes{};
  bytes.size = std::min(text.size(), kMaxSequence);
  std::memcpy(bytes.data, text.data(), bytes.size);
  return bytes;
}

void write_all(int fd, const Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size) {
    ssize_t n = record.port.write(fd, bytes.data + done, bytes.size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing more can be done for it
    done += static_cast<std::size_t>(n);
  }
}

void wake() {
  char byte = 0;
  [[maybe_unused]] ssize_t ignored = ::write(record.wake_write, &byte, 1);
}

void give_terminal_back() {
  write_all(record.output_fd, record.leave);
  record.port.set_mode(record.input_fd, record.shell_mode);
}

void take_terminal() {
  record.port.set_mode(record.input_fd, record.program_mode);
  write_all(record.output_fd, record.enter);
}

// Gives the terminal back for a while, if the program has it.
void suspend_terminal() {
  int expected = kOn;
  if (record.mode.compare_exchange_strong(expected, kSuspended)) give_terminal_back();
}

// Handlers run with every signal blocked; elsewhere the caller blocks them, so that marking
// and switching happen as one step.
void restore_for_good() {
  if (record.mode.exchange(kOff) == kOn) give_terminal_back();
}

void unblock(int signal) {
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

// Outside a handler: the signals wait until the terminal is given back.
void restore_with_signals_blocked() {
  sigset_t all;
  sigset_t previous;
  ::sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &previous);
  restore_for_good();
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
}

int set_mode_now(int fd, const termios& mode) { return ::tcsetattr(fd, TCSANOW, &mode); }

// Stops with the default action of SIGTSTP; returns once SIGCONT has arrived.
void stop_process() {
  struct sigaction ours{};
  struct sigaction stop{};
  stop.sa_handler = SIG_DFL;
  ::sigemptyset(&stop.sa_mask);
  ::sigaction(SIGTSTP, &stop, &ours);
  unblock(SIGTSTP);
  ::raise(SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
}

// Installed with SA_RESETHAND, so the signal's own action is back in place: raised again
// once the handler lets it through, it ends the process as it would have without us (a
// parent sees it killed by that signal, with its core dump where the system makes one). A
// fault that returns here unhandled faults again and ends it the same way.
void on_ending_signal(int signal) {
  restore_for_good();
  unblock(signal);
  ::raise(signal);
}

void on_stop(int) {
  int saved = errno;
  suspend_terminal();
  record.port.stop();  // until SIGCONT, whose handler runs once this one returns
  errno = saved;
}

void on_continue(int) {
  int saved = errno;
  int mode = record.mode.load();
  if (mode != kOff) {
    // Also after a SIGSTOP, which left the terminal as it was: the shell may have used it since.
    record.mode.store(kOn);
    take_terminal();
    record.continued.store(true);
    wake();
  }
  errno = saved;
}

void on_resize(int) {
  int saved = errno;
  record.resized.store(true);
  wake();
  errno = saved;
}

void on_terminate() {
  restore_with_signals_blocked();
  if (record.previous_terminate != nullptr) record.previous_terminate();
  std::abort();
}

void on_process_exit() {
  if (record.installed.load()) restore_with_signals_blocked();
}

// The signals the guard handles: those that end the process, unless the program was
// started with one ignored (as nohup does), and those it stops, continues and resizes on.
std::vector<int> guarded_signals() {
  std::vector<int> signals;
  auto add_unless_ignored = [&signals](int signal) {
    struct sigaction now{};
    if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) signals.push_back(signal);
  };
  for (int signal : kEndingSignals) add_unless_ignored(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX && signal < kSignalCount; ++signal) add_unless_ignored(signal);
  signals.insert(signals.end(), kOtherSignals.begin(), kOtherSignals.end());
  return signals;
}

void install_handlers() {
  for (int signal : guarded_signals()) {
    struct sigaction action{};
    ::sigfillset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    if (signal == SIGTSTP) {
      action.sa_handler = on_stop;
    } else if (signal == SIGCONT) {
      action.sa_handler = on_continue;
      action.sa_flags |= SA_RESTART;
    } else if (signal == SIGWINCH) {
      action.sa_handler = on_resize;
      action.sa_flags |= SA_RESTART;
    } else {
      action.sa_handler = on_ending_signal;
      action.sa_flags |= SA_RESETHAND;
    }
    record.handled[signal] = ::sigaction(signal, &action, &record.previous[signal]) == 0;
  }
}

void uninstall_handlers() {
  for (int signal = 1; signal < kSignalCount; ++signal) {
    if (record.handled[signal]) ::sigaction(signal, &record.previous[signal], nullptr);
    record.handled[signal] = false;
  }
}

// A stack of the thread's own that is already in place (a sanitizer's) is kept.
void install_signal_stack() {
  stack_t current{};
  record.own_signal_stack = false;
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = record.signal_stack;
  ours.ss_size = sizeof record.signal_stack;
  record.own_signal_stack = ::sigaltstack(&ours, nullptr) == 0;
}

void uninstall_signal_stack() {
  if (!record.own_signal_stack) return;
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  ::sigaltstack(&off, nullptr);
  record.own_signal_stack = false;
}

}  // namespace

TerminalPort system_terminal_port() { return TerminalPort{set_mode_now, ::write, stop_process}; }

TerminalGuard::TerminalGuard(const TerminalModes& modes, const TerminalPort& port) {
  if (record.installed.load()) throw std::logic_error("only one terminal guard may exist at a time");
  int wake_pipe[2];
  if (::pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create the terminal's wake-up pipe");
  record.wake_read = wake_pipe[0];
  record.wake_write = wake_pipe[1];
  record.input_fd = modes.input_fd;
  record.output_fd = modes.output_fd;
  record.shell_mode = modes.shell_mode;
  record.program_mode = modes.program_mode;
  record.enter = to_bytes(modes.enter);
  record.leave = to_bytes(modes.leave);
  record.port = port;
  record.resized.store(false);
  record.continued.store(false);
  record.mode.store(kOff);

  static const bool exit_hook_registered = std::atexit(on_process_exit) == 0;
  (void)exit_hook_registered;
  record.previous_terminate = std::set_terminate(on_terminate);
  install_signal_stack();
  install_handlers();
  record.installed.store(true);
}

TerminalGuard::~TerminalGuard() {
  restore();
  uninstall_handlers();
  uninstall_signal_stack();
  std::set_terminate(record.previous_terminate);
  record.installed.store(false);
  ::close(record.wake_read);
  ::close(record.wake_write);
  record.wake_read = record.wake_write = -1;
}

void TerminalGuard::enter() {
  record.mode.store(kOn);
  take_terminal();
}

void TerminalGuard::restore() { restore_with_signals_blocked(); }

bool TerminalGuard::active() const { return record.mode.load() == kOn; }

int TerminalGuard::wake_fd() const { return record.wake_read; }

TerminalGuard::Events TerminalGuard::take_events() {
  char drain[64];
  while (::read(record.wake_read, drain, sizeof drain) > 0) {
  }
  return Events{record.resized.exchange(false), record.continued.exchange(false)};
}

}  // namespace platform
