#pragma once
// A catalogue file written into a fresh folder of its own, removed again at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modara/catalogue.h"

namespace testing_support {

class CatalogueFolder {
 public:
  CatalogueFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "modara-catalogue-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~CatalogueFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  CatalogueFolder(const CatalogueFolder&) = delete;
  CatalogueFolder& operator=(const CatalogueFolder&) = delete;

  // Writes `bytes` as the file `name` and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string file = (dir_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // A catalogue loaded from `bytes`.
  modara::Catalogue load(const std::string& bytes) const {
    modara::Catalogue catalogue;
    catalogue.load(write("scales.dat", bytes));
    return catalogue;
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace testing_support
