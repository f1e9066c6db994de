/*
 * Drives a real terminal as both screen and keyboard. The constructor records the shell's mode,
 * looks up the capabilities and builds input and renderer before the guard switches the terminal
 * over. Key reads go to KeyInput, which calls back into this class for the clock and the bytes,
 * while frames pass through the renderer to send. Waiting for bytes, or for time once input has
 * ended, handles pending events first, so a resize repaints the stored frame even when the program
 * draws nothing.
 */
#include "platform/terminal/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <thread>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace platform {
namespace {

// A terminal that will not tell its size is taken to be large enough.
constexpr ScreenSize kUnknownSize{9999, 9999};

termios shell_mode_of(int input_fd, int output_fd) {
  termios mode{};
  if (!::isatty(input_fd) || !::isatty(output_fd) || ::tcgetattr(input_fd, &mode) != 0) {
    throw RunTimeError(error::kTerminalUnusable, "The keyboard and screen are not a terminal");
  }
  return mode;
}

// Changes a copy, so the shell's mode stays intact for the way back. With ICRNL off Enter arrives
// as 13, not 10. CSIZE is a mask over the size bits and must be cleared before CS8 is set.
termios program_mode_of(termios mode) {
  mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

}  // namespace

// Members are initialised in declaration order, which matters here: capabilities_ feeds three
// later members, and shell_mode_of throws before anything on the terminal has changed.
Terminal::Terminal(int input_fd, int output_fd)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      shell_mode_(shell_mode_of(input_fd, output_fd)),
      capabilities_(capabilities_for(std::getenv("TERM"), std::getenv("COLORTERM"))),
      input_(*this, KeyDecoder(shell_mode_.c_cc[VERASE], capabilities_.keys)),
      renderer_(capabilities_.colours, capabilities_.cursor_styles, query_size(), capabilities_.stream),
      guard_(TerminalModes{input_fd, output_fd, shell_mode_, program_mode_of(shell_mode_), capabilities_.enter,
                           capabilities_.leave}) {
  guard_.enter();
}

Terminal::~Terminal() { restore(); }

void Terminal::restore() {
  if (restored_) return;
  restored_ = true;
  guard_.restore();
}

void Terminal::present(const ScreenBuffer& screen, Position cursor, CursorShape shape) {
  if (restored_) return;
  handle_events();
  frame_ = screen;
  cursor_ = cursor;
  cursor_shape_ = shape;
  send(renderer_.render(screen, cursor, shape));
}

std::optional<std::uint8_t> Terminal::read_code() {
  if (restored_) return std::nullopt;
  return input_.read_code();
}

void Terminal::wait_for(std::chrono::nanoseconds duration) {
  if (restored_) {
    std::this_thread::sleep_for(duration);
    return;
  }
  input_.wait_for(duration);
}

KeyTime Terminal::now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

int Terminal::poll_timeout(std::optional<KeyTime> until) const {
  if (!until) return -1;
  const KeyTime left = *until - now();
  if (left <= KeyTime::zero()) return 0;
  // With 0.4 ms left this gives 1; rounding down would give 0 and make the caller spin.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::min<decltype(ms)>(ms, std::numeric_limits<int>::max()));
}

std::optional<std::string> Terminal::wait_for_bytes(std::optional<KeyTime> until) {
  handle_events();
  pollfd fds[2] = {{input_fd_, POLLIN, 0}, {guard_.wake_fd(), POLLIN, 0}};
  const int ready = ::poll(fds, 2, poll_timeout(until));
  if (ready < 0) {
    // An empty string tells KeyInput to look at the clock and try again, while nullopt ends input
    // for good.
    if (errno == EINTR || errno == EAGAIN) return std::string();
    return std::nullopt;
  }
  // Waiting bytes are read before a hang-up is considered, so keys sent just before the close
  // still count.
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[256];
    const ssize_t n = ::read(input_fd_, bytes, sizeof bytes);
    if (n > 0) return std::string(bytes, static_cast<std::size_t>(n));
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::string();
    return std::nullopt;
  }
  // Hung up or closed: no more keys will come.
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return std::nullopt;
  return std::string();  // the time is up, or an event woke the wait
}

void Terminal::rest_until(KeyTime until) {
  while (true) {
    handle_events();
    const int timeout = poll_timeout(until);
    if (timeout == 0) return;
    pollfd wake{guard_.wake_fd(), POLLIN, 0};
    ::poll(&wake, 1, timeout);
  }
}

void Terminal::handle_events() {
  TerminalGuard::Events events = guard_.take_events();
  if (!events.resized && !events.continued) return;
  // The new size must reach the renderer before the stored frame is drawn again.
  renderer_.resize(query_size());
  if (frame_) send(renderer_.render(*frame_, cursor_, cursor_shape_));
}

void Terminal::send(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(output_fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd out{output_fd_, POLLOUT, 0};
      ::poll(&out, 1, -1);
      continue;
    }
    if (n <= 0) return;  // the terminal is gone; the program carries on and input will end
    // A write may take just part of the data: after 60 of 100 bytes the next one starts at offset
    // 60.
    done += static_cast<std::size_t>(n);
  }
}

ScreenSize Terminal::query_size() const {
  winsize size{};
  if (::ioctl(output_fd_, TIOCGWINSZ, &size) != 0 && ::ioctl(input_fd_, TIOCGWINSZ, &size) != 0) return kUnknownSize;
  if (size.ws_row == 0 || size.ws_col == 0) return kUnknownSize;
  return {size.ws_row, size.ws_col};
}

}  // namespace platform
