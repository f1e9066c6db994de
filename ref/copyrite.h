#pragma once
// The product-information box, printed into the plain screen output before any window opens.
#include <string>

namespace platform {
class Platform;
}

namespace ref {

inline constexpr const char* kProductName = "Modara";
inline constexpr const char* kVersion = "1.0";
inline constexpr const char* kReleaseDate = "27-Apr-1992";

// "Version info: 1.0 (27-Apr-1992)".
std::string version_line();

// Prints the 70-column ruled box of four lines below the cursor: the product's name over
// its top border, a notice line and the version line inside. Does not wait for a key.
void product_box(platform::Platform& platform);

}  // namespace ref
