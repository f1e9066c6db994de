/*
 * Prints an empty ruled frame as plain output, then writes the texts over it as window fields, in
 * rows counted back from where printing left the cursor.
 */
#include "ref/copyrite.h"

#include "platform/io/format.h"
#include "platform/platform.h"
#include "platform/io/text.h"
#include "ref/general.h"

namespace ref {

namespace {

constexpr int kBoxWidth = 70;
constexpr int kFieldWidth = 55;
}  // namespace

void product_box(platform::Platform& platform, const ProductIdentity& identity) {
  const std::string rule = repeat_string("\xC4", kBoxWidth - 2);
  const std::string blanks = repeat_string(" ", kBoxWidth - 2);
  platform.write("\n\xDA" + rule + "\xBF");
  platform.write("\n\xB3" + blanks + "\xB3");
  platform.write("\n\xB3" + blanks + "\xB3");
  platform.write("\n\xC0" + rule + "\xD9\n");

  platform::WindowLayer& screen = platform.windows();
  // The cursor now stands one row under the bottom border, so 4 up is the top border and 3 and 2
  // up are the inner lines.
  const int below = screen.cursor().row;
  const std::string title = platform::format(" % ", {std::string(identity.name)});
  const int title_len = static_cast<int>(title.size());
  // A title of 10 characters, its blanks included, starts at column (70 - 10) / 2 = 30.
  const int title_col = static_cast<int>(
      platform::text::to_integer(platform::text::divide(platform::text::to_real(kBoxWidth - title_len), 2.0)));
  screen.field(below - 4, title_col, title_len, title);
  screen.field(below - 3, 1, kFieldWidth, std::string(identity.notice));
  screen.field(below - 2, 1, kFieldWidth, version_line(identity));
}

}  // namespace ref
