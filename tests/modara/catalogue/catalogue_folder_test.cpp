/*
 * Lays out a small tree of folders under a temporary root and checks which of them the catalogue
 * search settles on. Tables of cases give the search its places in order of rank, and each row
 * leaves the higher places empty or without a catalogue to reach the next one. An empty result
 * stands for the current folder.
 */
#include "modara/catalogue/catalogue_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/caught_error.h"
#include "platform/error_numbers.h"
#include "temp_folder.h"

namespace {

using modara::CatalogueSearch;
using modara::catalogue_folder;
namespace fs = std::filesystem;

// An installed tree (bin/, share/modara/), a project with its build folder (build/, data/),
// a folder of the user's own catalogues and an empty one, side by side.
class CatalogueFolderTest : public testing::Test {
 protected:
  CatalogueFolderTest() {
    for (const char* folder : {"usr/bin", "usr/share/modara", "project/build", "project/data", "mine", "empty"}) {
      fs::create_directories(root.dir() / folder);
    }
    // The files hold nothing, so being there is enough to mark a folder, and a different name in
    // each shows that one file of the set will do.
    root.write("usr/share/modara/scales.dat", "");
    root.write("project/data/chords.dat", "");
    root.write("mine/songs.dat", "");
  }

  std::string at(const std::string& folder) const { return root.path(folder); }

  testing_support::TempFolder root{"modara-folders"};
};

TEST_F(CatalogueFolderTest, TheFirstPlaceThatAppliesGivesTheFolder) {
  struct Case {
    const char* what;
    CatalogueSearch search;
    std::string expected;
  };
  // The search's fields are, in order, the --data folder, the MODARA_DATA folder, the current
  // folder and the program's folder. A named folder wins even when it holds no catalogue, as the
  // first two rows show with "empty".
  const Case cases[] = {
      {"--data before everything", {at("empty"), at("mine"), at("mine"), at("usr/bin")}, at("empty")},
      {"MODARA_DATA before the current folder", {"", at("empty"), at("mine"), at("usr/bin")}, at("empty")},
      {"a current folder with a catalogue file", {"", "", at("mine"), at("usr/bin")}, ""},
      {"installed beside the program", {"", "", at("empty"), at("usr/bin")}, at("usr/share/modara")},
      {"the project's own from its build folder", {"", "", at("empty"), at("project/build")}, at("project/data")},
      {"nowhere: the current folder reports its missing file", {"", "", at("empty"), at("empty")}, ""},
      {"an executable of unknown folder", {"", "", at("empty"), ""}, ""},
  };
  for (const Case& c : cases) {
    // Compared as text, so a result spelled project/build/../data would not pass for project/data.
    EXPECT_EQ(catalogue_folder(c.search), c.expected) << c.what;
  }
}

TEST_F(CatalogueFolderTest, ANamedFolderThatIsNotOneIsError1101NamingIt) {
  const std::string missing = at("no-such-folder");
  // This path exists but is a plain file, so a search that tested only for existence would accept
  // it.
  const std::string file = root.write("a-file", "");
  struct Case {
    CatalogueSearch search;
    std::string message;
  };
  // The current folder holds a catalogue in every row, so falling back to it instead of reporting
  // the bad name would show.
  const Case cases[] = {
      {{missing, "", at("mine"), ""}, "--data names \"" + missing + "\", which is not a folder"},
      {{"", missing, at("mine"), ""}, "MODARA_DATA names \"" + missing + "\", which is not a folder"},
      {{"", file, at("mine"), ""}, "MODARA_DATA names \"" + file + "\", which is not a folder"},
  };
  for (const Case& c : cases) {
    const std::optional<platform::RunTimeError> e = caught_error([&] { catalogue_folder(c.search); });
    // Stops here when nothing was thrown, because the next lines dereference the optional.
    ASSERT_TRUE(e) << c.message;
    EXPECT_EQ(e->number(), platform::error::kFileNotFound);
    EXPECT_EQ(std::string(e->what()), c.message);
  }
  EXPECT_EQ(error_number_of([&] { modara::screen_catalogue_folder(missing); }), platform::error::kFileNotFound);
  EXPECT_EQ(modara::screen_catalogue_folder(""), "");
  EXPECT_EQ(modara::screen_catalogue_folder(at("empty")), at("empty"));
}

}  // namespace
