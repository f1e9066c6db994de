#pragma once
// The properties the fuzzers check, one function per target. Each takes the fuzzer's bytes
// and returns what went wrong, or nothing when the input was handled as it should be (which
// includes a clean run-time error for bad input). The libFuzzer entry aborts on a problem;
// the unit tests run every stored case through the same functions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modara::fuzz {

using Problem = std::optional<std::string>;

// The fact-file loader on the catalogue section, from memory and from a file: both must
// give the same facts and the same error.
Problem check_catalogue_loader(const std::uint8_t* data, std::size_t size);
// The same on the window definitions section.
Problem check_window_definitions_loader(const std::uint8_t* data, std::size_t size);
// The format operation: the first bytes choose the values, the rest is the format.
Problem check_format(const std::uint8_t* data, std::size_t size);
// The terminal key decoder: any bytes (0xFF stands for a pause) decode without fault, and a
// complete CSI or SS3 sequence built from the bytes gives at most one key and never typed
// characters.
Problem check_key_decoder(const std::uint8_t* data, std::size_t size);
// A whole headless session: catalogue bytes and key codes; the only outcomes are exit
// codes 0, 1 and 2.
Problem check_session(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;
  Problem (*check)(const std::uint8_t*, std::size_t);
};

inline constexpr Target kTargets[] = {
    {"catalogue_loader", check_catalogue_loader},
    {"window_definitions_loader", check_window_definitions_loader},
    {"format", check_format},
    {"key_decoder", check_key_decoder},
    {"session", check_session},
};

}  // namespace modara::fuzz
