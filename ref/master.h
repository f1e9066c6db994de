#pragma once
// Types shared by every framework module and the application built on it.
#include <string>
#include <vector>

namespace ref {

// An item list as menus show it: choices count from 1, indices handed to hooks from 0.
using Items = std::vector<std::string>;

}  // namespace ref
