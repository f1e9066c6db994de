#pragma once
// What a program on the framework says about itself: the framework shows these texts and
// holds none of its own, so each program names itself.
#include <string>
#include <string_view>

namespace ref {

struct ProductIdentity {
  std::string_view name;          // over the product box's top border
  std::string_view notice;        // the product box's first line
  std::string_view version;       // "1.0"
  std::string_view release_date;  // "27-Apr-1992"
  std::string_view owner_notice;  // the text of the built-in start and end messages
  std::string_view default_title; // the title box's text where no titlebox_def names one
};

// "Version info: 1.0 (27-Apr-1992)".
std::string version_line(const ProductIdentity& identity);

}  // namespace ref
