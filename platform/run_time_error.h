#pragma once
// The one exception type of the system. The platform throws it for every run-time error;
// only the program's entry catches it, restores the terminal, closes the files and reports.
#include <stdexcept>
#include <string>

namespace platform {

class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, const std::string& message)
      : std::runtime_error(message), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace platform
