/*
 * Builds the version text that product_box puts on its second inner line.
 */
#include "ref/identity.h"

#include "platform/io/format.h"

namespace ref {

std::string version_line(const ProductIdentity& identity) {
  return platform::format("Version info: % (%)", {std::string(identity.version), std::string(identity.release_date)});
}

}  // namespace ref
