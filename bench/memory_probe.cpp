// Loads one catalogue file into the catalogue store and ends, so that its peak memory can
// be measured from outside; without a file it loads nothing, which gives the baseline of
// the same program.
#include <cstdio>

#include "modara/catalogue/catalogue.h"

int main(int argc, char** argv) {
  modara::Catalogue catalogue;
  if (argc > 1) catalogue.load(argv[1]);
  std::printf("%zu\n", catalogue.section().size());
  return 0;
}
