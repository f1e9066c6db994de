#pragma once
// A temporary folder with a large generated catalogue, for the benchmarks: every item a
// scale of eight degrees with a tag, as the shipped files write them. Only the last
// item's name holds a capital Z, so typing "z" in its menu searches the whole list.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bench_support {

class CatalogueFolder {
 public:
  // A folder holding `items` items as "scales.dat", and the four shipped catalogues for
  // the other options when `shipped_data` names their folder.
  explicit CatalogueFolder(int items, const std::string& shipped_data = "") {
    std::string pattern = (std::filesystem::temp_directory_path() / "modara-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    if (!shipped_data.empty()) {
      for (const char* name : {"scales.dat", "chords.dat", "riffs.dat", "songs.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(shipped_data) / name, dir_ / name);
      }
    }
    if (items > 0) write_catalogue(items);
  }
  ~CatalogueFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  CatalogueFolder(const CatalogueFolder&) = delete;
  CatalogueFolder& operator=(const CatalogueFolder&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::string scales() const { return (dir_ / "scales.dat").string(); }

 private:
  void write_catalogue(int items) const {
    std::ofstream out(scales(), std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= items; ++i) {
      const std::string name = i == items ? "Zebra scale" : "scale number " + std::to_string(i);
      out << "scale(\"" << name << "\",[1,2,-3,4,5,-6,-7,8])\n";
      out << "str(\"" << name << "\",\"tag " << i % 1000 << "\")\n";
    }
  }

  std::filesystem::path dir_;
};

}  // namespace bench_support
