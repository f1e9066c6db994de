#pragma once
// Where the catalogue files are read from: a folder named on the command line, else one
// named by MODARA_DATA, else the current folder when it holds a catalogue file, else the
// catalogues installed with the program, found from the executable's own folder.
#include <string>
#include <string_view>

namespace modara {

struct CatalogueSearch {
  std::string named;              // --data DIR; empty when not given
  std::string environment;        // MODARA_DATA; empty when unset or empty
  std::string current_folder;     // where plain file names are found
  std::string executable_folder;  // the running program's folder; empty when unknown
};

// The folder to read catalogues from; empty for the current folder, so that errors name the
// bare file. A named folder (--data or MODARA_DATA) that is not a folder is run-time error
// 1101 naming it. When no folder holds a catalogue, the current folder, whose missing file
// the loader then reports.
std::string catalogue_folder(const CatalogueSearch& search);

// The folder of MODARA_DATA for the full-screen program, which otherwise reads its current
// folder: `environment` itself, checked as above, or empty.
std::string screen_catalogue_folder(const std::string& environment);

// `file` inside `folder` (the bare name for the current folder).
std::string catalogue_file_in(const std::string& folder, std::string_view file);

}  // namespace modara
