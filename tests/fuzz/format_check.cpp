// Any format with any values either gives a text or fails with a run-time error.
#include <vector>

#include "byte_reader.h"
#include "fuzz_checks.h"
#include "platform/io/format.h"
#include "platform/run_time_error.h"

namespace modara::fuzz {

namespace {

platform::FormatArg next_value(ByteReader& in) {
  switch (in.byte() % 4) {
    case 0: return platform::FormatArg(static_cast<long>(in.value<std::int32_t>()));
    case 1: return platform::FormatArg(platform::Char{in.byte()});
    case 2: return platform::FormatArg(in.value<double>());
    default: return platform::FormatArg(in.text(in.byte()));
  }
}

}  // namespace

Problem check_format(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  std::vector<platform::FormatArg> values;
  for (int count = in.byte() % 6; count > 0; --count) values.push_back(next_value(in));
  try {
    (void)platform::format(in.rest(), values);
  } catch (const platform::RunTimeError&) {
    // Fewer values than placeholders, or a number out of range: reported, not a fault.
  }
  return std::nullopt;
}

}  // namespace modara::fuzz
