#pragma once
// Output channels. `screen` is the active window; `batch` and any other name are file
// channels. Writes go to the selected channel. File channels are text files: every newline
// is written as CR LF.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kScreenChannel = "screen";
inline constexpr std::string_view kBatchChannel = "batch";

class Channels {
 public:
  Channels();
  ~Channels();
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  // Creates `file_name`, or empties it, and opens it for writing on `channel` (closing what
  // that channel had open before). A file that another program has open on a channel is
  // not emptied: what both write is added at its end, each flush whole. Error 1105, naming
  // the file, when it cannot be created.
  void open_write(std::string_view channel, const std::string& file_name);
  // Later writes go to `channel`: the screen, or a file channel that is open (else 1107).
  void select_output(std::string_view channel);
  const std::string& selected() const { return selected_; }
  bool screen_selected() const { return selected_ == kScreenChannel; }
  bool is_open(std::string_view channel) const;

  // Writes to the selected file channel, each '\n' as CR LF. Error 1106 on a write failure.
  void write_file(std::string_view text);
  // Writes to the file channel `channel` (1107 when it is not open), whichever is selected.
  void write_to(std::string_view channel, std::string_view text);
  // Pushes what `channel` has buffered to the disk in one piece; a channel not open is ignored.
  void flush(std::string_view channel);
  // Closes `channel`; a channel that is not open is ignored. Selecting falls back to screen.
  void close(std::string_view channel);
  void close_all();

  static bool file_exists(const std::string& file_name);

 private:
  struct File;
  std::map<std::string, std::unique_ptr<File>, std::less<>> open_;
  std::string selected_;
};

}  // namespace platform
