# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
JOBS ?= 2
# cmake --build runs make again; its directory messages are noise here.
MAKEFLAGS += --no-print-directory
# Where `make install` puts the program; DESTDIR, when set, is put before it.
PREFIX ?= /usr/local

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
BUILD = cmake --build $(BUILD_DIR) --parallel $(JOBS)
# Everything `cmake --install` copies, built without the tests.
INSTALLATION = $(BUILD) --target installation

.PHONY: run test build cli install package setup format lint bench clean

# The first configuration leaves the tests out, so that `make run` builds the
# program alone; `make build` and `make test` turn them on.
CONFIGURED = test -f $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DBUILD_TESTING=OFF
WITH_TESTS = grep -qs '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DBUILD_TESTING=ON

setup:
	@scripts/setup.sh

# The command-line converter alone.
cli:
	@scripts/setup.sh program
	@$(CONFIGURED)
	$(BUILD) --target drubin-convert

# Without a display the program itself says so in one sentence.
run:
	@scripts/setup.sh program
	@$(CONFIGURED)
	$(BUILD) --target drubin-converter
	@$(BUILD_DIR)/drubin-converter

build:
	@scripts/setup.sh program test
	@$(WITH_TESTS)
	$(BUILD)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

install:
	@scripts/setup.sh program
	@$(CONFIGURED)
	$(INSTALLATION)
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# drubin-converter_<version>_<arch>.deb in the build directory.
package:
	@scripts/setup.sh program package
	@$(CONFIGURED)
	$(INSTALLATION)
	cd $(BUILD_DIR) && cpack -G DEB

# The Google Benchmark programs, then whole runs beside a minimal Qt program:
# CPU time and peak memory, and the instructions counted by callgrind.
bench:
	@scripts/setup.sh program test bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRUBIN_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS)
	@scripts/bench.sh build-bench
	@scripts/bench_process.sh build-bench
	@scripts/bench_instructions.sh build-bench
	@bench/cli/cli_bench.sh build-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy reads the build's compile commands and its generated Qt sources.
lint: build
	@scripts/setup.sh lint
	@scripts/lint.sh $(BUILD_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-bench
