#include "ref/novell.h"

#include <string>

#include "platform/io/integer.h"
#include "platform/platform.h"
#include "ref/constant.h"
#include "ref/general.h"

namespace ref {

void fill_window(platform::Platform& platform, char ch) {
  platform::WindowLayer& windows = platform.windows();
  const platform::ScreenSize inner = windows.interior().size;
  const std::string line = repeat_string(std::string(1, ch), inner.cols);
  // The layer wraps only before a character past the last column, so the last one lands in
  // the bottom-right cell and nothing scrolls.
  windows.write(repeat_string(line, inner.rows));
  windows.set_cursor(0, 0);
}

namespace {

constexpr int kDefaultTitleAttr = attr::kStatusLine;  // black on cyan
// The frame's top and bottom row, and the text's last line, which has no line break.
constexpr int kRowsBesideLineBreaks = 3;

}  // namespace

void title_box(platform::Platform& platform, const Databases& databases, std::string_view name) {
  platform::WindowLayer& windows = platform.windows();
  windows.remove(window::kTitleBox, true);
  const std::optional<platform::Fact> def = databases.window_definitions.find_first(kind::kTitleboxDef, name_is(name));
  const std::string text = def ? std::string(def->fields[1].as_string()) : std::string(databases.identity.default_title);
  const int screen_attr = def ? def->fields[2].as_int() : kDefaultTitleAttr;
  const int frame_attr = def ? def->fields[3].as_int() : kDefaultTitleAttr;
  const int height = platform::integer::add(count_substring(text, "\n"), kRowsBesideLineBreaks);
  windows.open(platform::WindowParams{window::kTitleBox, screen_attr, frame_attr, "", 0, 0, height,
                                      windows.screen_size().cols, true, platform::kCentredTitle,
                                      platform::kSingleBorder});
  windows.write(text);
}

}  // namespace ref
