#pragma once
// The real program on a pseudo-terminal of 80x25 with TERM=xterm-256color, for the
// benchmarks that measure it from outside: the time to its first frame, and the peak
// memory of a whole session. Keys are typed into the terminal, the program's output is
// read as it comes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "program_run.h"

namespace bench_support {

using Clock = std::chrono::steady_clock;

class PtyProgram {
 public:
  // Starts `program` with `args` in the folder `dir`.
  PtyProgram(const std::string& program, const std::vector<std::string>& args, const std::string& dir) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    const std::string slave_name = ::ptsname(master_);
    winsize size{25, 80, 0, 0};
    ::ioctl(master_, TIOCSWINSZ, &size);
    started_ = Clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      const int slave = ::open(slave_name.c_str(), O_RDWR);
      if (slave < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
      ::ioctl(slave, TIOCSCTTY, 0);
      ::dup2(slave, 0);
      ::dup2(slave, 1);
      ::dup2(slave, 2);
      if (slave > 2) ::close(slave);
      ::close(master_);
      ::setenv("TERM", "xterm-256color", 1);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0; }
  // Sends the program signal `number`.
  void signal(int number) const {
    if (pid_ > 0 && !ended_) ::kill(pid_, number);
  }
  // The bytes of output read so far.
  std::size_t output_bytes() const { return output_.size(); }
  Clock::time_point start_time() const { return started_; }

  // Reads the program's output until `text` has appeared in what came since the last
  // wait; false when it has not within `timeout`.
  bool wait_for(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const Clock::time_point give_up = Clock::now() + timeout;
    while (output_.find(text, searched_from_) == std::string::npos) {
      if (Clock::now() > give_up || !read_some(10)) return false;
    }
    searched_from_ = output_.find(text, searched_from_) + text.size();
    return true;
  }

  // Types `keys`. A lone Esc counts as Esc only after a short pause, so `pause_after` waits
  // that long, reading the output meanwhile.
  void type(std::string_view keys, std::chrono::milliseconds pause_after = std::chrono::milliseconds(0)) {
    while (!keys.empty()) {
      const ssize_t put = ::write(master_, keys.data(), keys.size());
      if (put <= 0) return;
      keys.remove_prefix(static_cast<std::size_t>(put));
    }
    const Clock::time_point until = Clock::now() + pause_after;
    while (Clock::now() < until) read_some(5);
  }

  // Waits for the program to end by itself, reading its output meanwhile.
  std::optional<ProgramEnd> wait_end(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    const Clock::time_point give_up = Clock::now() + timeout;
    while (Clock::now() < give_up) {
      int status = 0;
      rusage usage{};
      const pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
      if (done == pid_) {
        ended_ = true;
        return ProgramEnd{WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
      }
      read_some(5);
    }
    return std::nullopt;
  }

 private:
  // Reads what output there is within `wait_ms`; false once the terminal is closed.
  bool read_some(int wait_ms) {
    pollfd in{master_, POLLIN, 0};
    if (::poll(&in, 1, wait_ms) <= 0) return true;
    char buffer[65536];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  Clock::time_point started_;
  std::string output_;
  std::size_t searched_from_ = 0;
};

}  // namespace bench_support
