# Thin wrapper over CMake. `make run` starts the program on the shipped catalogues;
# `make test` runs the whole test suite. Both install missing system packages first.
BUILD     ?= build
RUN_DIR   ?= $(BUILD)/run
CMAKE_ARGS ?=
CTEST_ARGS ?=
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program reads its catalogues from, and writes its print files to, the current folder.
run: build
	@mkdir -p $(RUN_DIR)
	@cp data/*.dat $(RUN_DIR)/
	@cd $(RUN_DIR) && exec $(abspath $(BUILD))/modara $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD)
