#pragma once
// The steps of the tour, one per menu entry. Each leaves the screen as it found it and
// fails only when a key read fails (Ctrl-Z, or input that has ended), which ends the tour.
#include <string_view>
#include <vector>

#include "examples/framework_tour/tour.h"

namespace tour {

bool show_message_boxes(Tour& tour);
bool show_information_box(Tour& tour);
bool show_named_windows(Tour& tour);
bool edit_a_list(Tour& tour);
bool show_memory_report(Tour& tour);
bool show_general_services(Tour& tour);
bool show_status_lines(Tour& tour);

struct Step {
  std::string_view entry;  // as the menu shows it
  bool (*run)(Tour& tour);
};

// The steps in menu order.
const std::vector<Step>& steps();

}  // namespace tour
