#pragma once
// The product-information box, printed into the plain screen output before any window opens.
#include "ref/identity.h"

namespace platform {
class Platform;
}

namespace ref {

// Prints the 70-column ruled box of four lines below the cursor: the product's name over
// its top border, its notice line and its version line inside. Does not wait for a key.
void product_box(platform::Platform& platform, const ProductIdentity& identity);

}  // namespace ref
