# Thin wrapper over CMake. `make run` starts the program on the shipped catalogues;
# `make test` runs the whole test suite. Each first installs the system packages it needs
# and are missing (tools/install-deps).
SHELL     := /bin/bash
BUILD     ?= build
RUN_DIR   ?= $(BUILD)/run
CMAKE_ARGS ?=
CTEST_ARGS ?=
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX    ?= /usr/local
DESTDIR   ?=
PACKAGE_BUILD ?= build-package

.PHONY: all configure build run test bench fuzz install uninstall package clean

all: build

# Each target configures the build folder after installing what it needs.
configure = tools/install-deps $(1) && mkdir -p $(BUILD) \
	&& { cmake -S . -B $(BUILD) $(CMAKE_ARGS) >$(BUILD)/configure.log 2>&1 || { cat $(BUILD)/configure.log; exit 1; }; }

build:
	@$(call configure,test)
	@tools/build-quietly $(BUILD) $(JOBS)

# Only the program is built here, and quietly: one line says so when it is built the first
# time, and the build's log appears only if it fails. The program reads its catalogues from,
# and writes its print files to, its current folder, build/run/.
RUN_DATA := $(patsubst data/%,$(RUN_DIR)/%,$(wildcard data/*.dat))

run: $(RUN_DATA)
	@$(call configure,run)
	@[ -x $(BUILD)/modara ] || echo "Building the program into $(BUILD)/ (the first time takes a minute)"
	@tools/build-quietly $(BUILD) $(JOBS) modara
	@cd $(RUN_DIR) && exec $(abspath $(BUILD))/modara $(ARGS)

# A catalogue is copied only where the working folder lacks it, so edits made there stay.
$(RUN_DIR)/%.dat:
	@mkdir -p $(RUN_DIR)
	@cp data/$*.dat $@

# The report: build progress on one line, a progress line for the tests, every failure in
# full, a line per test group and the totals.
test: build
	@cd $(BUILD) && ctest --no-tests=error --output-on-failure -j $(JOBS) $(CTEST_ARGS) 2>&1 \
		| $(CURDIR)/tools/test-report; exit $${PIPESTATUS[0]}

# BENCH_ARGS go to every benchmark, e.g. "--benchmark_repetitions=5
# --benchmark_report_aggregates_only=true" for medians on a busy machine.
bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b $(BENCH_ARGS) || exit 1; done

# Each fuzz target for FUZZ_SECONDS (60 by default), built with clang into build-fuzz/.
export FUZZ_SECONDS FUZZ_TARGETS
fuzz:
	@tools/install-deps fuzz
	@tools/fuzz

# Installs the program, the framework tour, the catalogues, the manual page and bash
# completion under DESTDIR/PREFIX, all or nothing; uninstall removes exactly those files.
install:
	@$(call configure,run)
	@tools/build-quietly $(BUILD) $(JOBS) modara framework-tour compressed_docs
	@tools/install install $(BUILD) "$(PREFIX)" "$(DESTDIR)"

uninstall:
	@tools/install uninstall $(BUILD)

# modara_VERSION_ARCH.deb in the project folder, from a release build of its own.
package:
	@tools/install-deps package
	@mkdir -p $(PACKAGE_BUILD) && { cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DMODARA_TESTS=OFF \
		$(CMAKE_ARGS) >$(PACKAGE_BUILD)/configure.log 2>&1 || { cat $(PACKAGE_BUILD)/configure.log; exit 1; }; }
	@tools/build-quietly $(PACKAGE_BUILD) $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
	@cp $(PACKAGE_BUILD)/package/modara_*.deb .
	@echo "Built $$(cd $(PACKAGE_BUILD)/package && ls modara_*.deb)"

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) modara_*.deb
