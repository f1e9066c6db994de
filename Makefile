# Thin wrapper over CMake. `make run` starts the program on the shipped catalogues;
# `make test` runs the whole test suite. Both install missing system packages first.
BUILD     ?= build
RUN_DIR   ?= $(BUILD)/run
CMAKE_ARGS ?=
CTEST_ARGS ?=
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program reads its catalogues from, and writes its print files to, the current folder.
# The build stays quiet here so that only the program shows; its log appears if it fails.
RUN_DATA := $(patsubst data/%,$(RUN_DIR)/%,$(wildcard data/*.dat))

run: configure $(RUN_DATA)
	@cmake --build $(BUILD) -j $(JOBS) >$(BUILD)/build.log 2>&1 || { cat $(BUILD)/build.log; exit 1; }
	@cd $(RUN_DIR) && exec $(abspath $(BUILD))/modara $(ARGS)

# A catalogue is copied only where the working folder lacks it, so edits made there stay.
$(RUN_DIR)/%.dat:
	@mkdir -p $(RUN_DIR)
	@cp data/$*.dat $@

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# BENCH_ARGS go to every benchmark, e.g. "--benchmark_repetitions=5
# --benchmark_report_aggregates_only=true" for medians on a busy machine.
bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b $(BENCH_ARGS) || exit 1; done

# Each fuzz target for FUZZ_SECONDS (60 by default), built with clang into build-fuzz/.
export FUZZ_SECONDS FUZZ_TARGETS
fuzz: deps
	@tools/fuzz

clean:
	rm -rf $(BUILD)
