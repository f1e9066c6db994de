/*
 * Decides which folder catalogues are read from and builds the file paths inside it. A folder
 * named by the user is checked and then used even if it holds no catalogue, while the current
 * folder and those near the executable are chosen only when they hold one. An empty result stands
 * for the current folder throughout.
 */
#include "modara/catalogue/catalogue_folder.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace modara {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kCatalogueFiles = {"scales.dat", "chords.dat", "riffs.dat", "songs.dat"};

// Where an installed program finds its catalogues, and where one run from its build folder
// inside the project finds the project's own, both relative to the executable's folder.
constexpr std::array<std::string_view, 2> kBesideExecutable = {"../share/modara", "../data"};

// One of the four files is enough, so a current folder with only riffs.dat is chosen before the
// installed catalogues. The error code keeps a path that cannot be examined from throwing; it
// counts as holding nothing.
bool holds_a_catalogue(const fs::path& folder) {
  for (std::string_view file : kCatalogueFiles) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / file, ignored)) return true;
  }
  return false;
}

// Returns its own argument by reference, so the callers copy it into their result. `named_by`
// tells the user which setting to correct.
const std::string& checked_folder(const std::string& folder, std::string_view named_by) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    throw platform::RunTimeError(platform::error::kFileNotFound,
                                 std::string(named_by) + " names \"" + folder + "\", which is not a folder");
  }
  return folder;
}

}  // namespace

std::string catalogue_folder(const CatalogueSearch& search) {
  if (!search.named.empty()) return checked_folder(search.named, "--data");
  if (!search.environment.empty()) return checked_folder(search.environment, "MODARA_DATA");
  if (holds_a_catalogue(search.current_folder)) return {};
  if (!search.executable_folder.empty()) {
    for (std::string_view relative : kBesideExecutable) {
      // From "/usr/bin" the first candidate becomes "/usr/share/modara" once the ".." is folded
      // away, which happens on the text alone.
      const fs::path folder = fs::path(search.executable_folder) / relative;
      if (holds_a_catalogue(folder)) return folder.lexically_normal().string();
    }
  }
  return {};
}

std::string screen_catalogue_folder(const std::string& environment) {
  if (environment.empty()) return {};
  return checked_folder(environment, "MODARA_DATA");
}

// The empty case must come first, as back() needs a character. Both "data" and "data/" give
// "data/scales.dat".
std::string catalogue_file_in(const std::string& folder, std::string_view file) {
  if (folder.empty()) return std::string(file);
  return folder.back() == '/' ? folder + std::string(file) : folder + "/" + std::string(file);
}

}  // namespace modara
