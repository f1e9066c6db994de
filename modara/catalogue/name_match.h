#pragma once
// Finding a catalogue item from a name typed on the command line: the exact name, else the
// one name it starts, ignoring the case of letters; when it names none or several, the
// names the user most likely meant.
#include <string>
#include <string_view>
#include <vector>

namespace modara {

inline constexpr std::size_t kClosestNames = 5;

struct NameMatch {
  enum class Outcome { Found, Ambiguous, Unknown };
  Outcome outcome = Outcome::Unknown;
  std::string name;                  // Found: the catalogue's name
  std::vector<std::string> choices;  // Ambiguous: every name it could be; Unknown: the closest
};

// `query` is UTF-8; `names` are the catalogue's names (code page 437, duplicates allowed),
// and so are the names returned.
NameMatch match_name(std::string_view query, const std::vector<std::string>& names);

}  // namespace modara
