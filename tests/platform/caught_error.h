#pragma once
// Runs a piece of code that should raise a run-time error and hands back the error, so a
// test can check its number and what its message names.
#include <functional>
#include <optional>

#include "platform/run_time_error.h"

inline std::optional<platform::RunTimeError> caught_error(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::RunTimeError& e) {
    return e;
  }
  return std::nullopt;
}

// The number of the run-time error `action` raises; 0 when it raises none.
inline int error_number_of(const std::function<void()>& action) {
  std::optional<platform::RunTimeError> e = caught_error(action);
  return e ? e->number() : 0;
}
