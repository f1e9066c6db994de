#pragma once
// A catalogue file written into a fresh folder of its own, removed again at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modara/catalogue/catalogue.h"
#include "temp_folder.h"

namespace testing_support {

// A folder of its own in which a test writes catalogue files and loads them.
class CatalogueFolder : public TempFolder {
 public:
  CatalogueFolder() : TempFolder("modara-catalogue") {}

  // A catalogue loaded from `bytes`.
  modara::Catalogue load(const std::string& bytes) const {
    modara::Catalogue catalogue;
    catalogue.load(write("scales.dat", bytes));
    return catalogue;
  }
};

}  // namespace testing_support
