#include "modara/catalogue/utf8_text.h"

#include "platform/screen/cp437.h"

namespace modara {

std::string utf8_of(std::string_view cp437) {
  std::string text;
  text.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;  // printable ASCII is the same in both
    } else {
      text += platform::cp437::to_utf8(byte);
    }
  }
  return text;
}

}  // namespace modara
