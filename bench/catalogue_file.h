#pragma once
// A temporary folder with a large generated catalogue, for the benchmarks: every item a
// scale of eight degrees with a tag, as the shipped files write them. Only the last
// item's name holds a capital Z, so typing "z" in its menu searches the whole list.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/temp_folder.h"

namespace bench_support {

class CatalogueFolder : public testing_support::TempFolder {
 public:
  // A folder holding `items` items as "scales.dat", and the four shipped catalogues for
  // the other options when `shipped_data` names their folder.
  explicit CatalogueFolder(int items, const std::string& shipped_data = "") : TempFolder("modara-bench") {
    if (!shipped_data.empty()) {
      for (const char* name : {"scales.dat", "chords.dat", "riffs.dat", "songs.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(shipped_data) / name, dir() / name);
      }
    }
    if (items > 0) write_catalogue(items);
  }

  std::string scales() const { return path("scales.dat"); }

 private:
  void write_catalogue(int items) const {
    std::ofstream out(scales(), std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= items; ++i) {
      const std::string name = i == items ? "Zebra scale" : "scale number " + std::to_string(i);
      out << "scale(\"" << name << "\",[1,2,-3,4,5,-6,-7,8])\n";
      out << "str(\"" << name << "\",\"tag " << i % 1000 << "\")\n";
    }
  }
};

}  // namespace bench_support
