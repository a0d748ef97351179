# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
SANITIZED_BUILD_DIR ?= build-sanitized
FUZZ_BUILD_DIR ?= build-fuzz
JOBS ?= 2
# cmake --build runs make again; its directory messages are noise here.
MAKEFLAGS += --no-print-directory
# Where `make install` puts the program; DESTDIR, when set, is put before it.
PREFIX ?= /usr/local

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
BUILD = cmake --build $(BUILD_DIR) --parallel $(JOBS)
# Everything `cmake --install` copies, built without the tests.
INSTALLATION = $(BUILD) --target installation

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30
# User actions of `make soak`; SEED=<n> repeats a run that failed.
SOAK_ACTIONS ?= 20000

.PHONY: run test test-sanitized build cli install package setup format lint fuzz soak bench clean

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

# The whole suite, widget and end-to-end tests included, built with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-sanitized:
	@scripts/setup.sh program test
	@test -f $(SANITIZED_BUILD_DIR)/CMakeCache.txt || \
		cmake -S . -B $(SANITIZED_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DDRUBIN_SANITIZE=ON
	cmake --build $(SANITIZED_BUILD_DIR) --parallel $(JOBS)
	ctest --test-dir $(SANITIZED_BUILD_DIR) --output-on-failure --parallel $(JOBS)

# Every fuzz target for FUZZ_SECONDS, built with clang and libFuzzer.
fuzz:
	@scripts/setup.sh program test fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DDRUBIN_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) --target fuzz_targets --parallel $(JOBS)
	fuzz/run_fuzzers.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# The main window driven by SOAK_ACTIONS random user actions.
soak:
	@scripts/setup.sh program test
	@$(WITH_TESTS)
	$(BUILD) --target random_use_test
	QT_QPA_PLATFORM=offscreen DRUBIN_RANDOM_USE_ACTIONS=$(SOAK_ACTIONS) \
		$(if $(SEED),DRUBIN_RANDOM_USE_SEED=$(SEED)) $(BUILD_DIR)/tests/soak/random_use_test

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
	rm -rf $(BUILD_DIR) $(SANITIZED_BUILD_DIR) $(FUZZ_BUILD_DIR) build-bench
