/*
 * Builds JSON by appending to one string of members. Each adding method turns its value into JSON
 * text and ends in add_json, which writes the name through key and then the value as it stands.
 * Values passed as JSON are not checked, so they must be valid already, and a name added twice
 * appears twice.
 */
#include "modara/cli/json_writer.h"

#include <cstdio>

namespace modara {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without the cast. Such bytes are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string json_list(const std::vector<std::string>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += values[i];
  }
  return out + "]";
}

void JsonObject::key(std::string_view name) {
  // Empty members_ means this is the first member, which takes no comma before it.
  if (!members_.empty()) members_ += ',';
  members_ += json_string(name);
  members_ += ':';
}

JsonObject& JsonObject::add_string(std::string_view name, std::string_view text) {
  return add_json(name, json_string(text));
}

JsonObject& JsonObject::add_int(std::string_view name, int number) { return add_json(name, std::to_string(number)); }

JsonObject& JsonObject::add_strings(std::string_view name, const std::vector<std::optional<std::string>>& texts) {
  std::vector<std::string> values;
  // An absent text becomes a bare null, while the text "null" keeps its quotes, so a reader can
  // tell them apart.
  for (const std::optional<std::string>& text : texts) values.push_back(text ? json_string(*text) : "null");
  return add_json(name, json_list(values));
}

JsonObject& JsonObject::add_strings(std::string_view name, const std::vector<std::string>& texts) {
  std::vector<std::string> values;
  for (const std::string& text : texts) values.push_back(json_string(text));
  return add_json(name, json_list(values));
}

JsonObject& JsonObject::add_ints(std::string_view name, const std::vector<int>& numbers) {
  std::vector<std::string> values;
  for (int number : numbers) values.push_back(std::to_string(number));
  return add_json(name, json_list(values));
}

JsonObject& JsonObject::add_json(std::string_view name, std::string_view json) {
  key(name);
  members_ += json;
  return *this;
}

}  // namespace modara
