#pragma once
// Just enough JSON for the command line's output: one object on one line, its members in
// the order they are added.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modara {

// `text` (UTF-8) as a JSON string, quoted and escaped.
std::string json_string(std::string_view text);

class JsonObject {
 public:
  JsonObject& add_string(std::string_view key, std::string_view text);
  JsonObject& add_int(std::string_view key, int number);
  // A list of texts; an absent one is written as null.
  JsonObject& add_strings(std::string_view key, const std::vector<std::optional<std::string>>& texts);
  JsonObject& add_strings(std::string_view key, const std::vector<std::string>& texts);
  JsonObject& add_ints(std::string_view key, const std::vector<int>& numbers);
  // A value that is JSON already: an object, or a list of them.
  JsonObject& add_json(std::string_view key, std::string_view json);

  // "{...}".
  std::string str() const { return "{" + members_ + "}"; }

 private:
  void key(std::string_view name);
  std::string members_;
};

// "[a,b,...]" of values that are JSON already.
std::string json_list(const std::vector<std::string>& values);

}  // namespace modara
