# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
SANITIZED_BUILD_DIR ?= build-sanitized
FUZZ_BUILD_DIR ?= build-fuzz
WEB_BUILD_DIR ?= build-web
# Where `make web-serve` serves the browser page, on 127.0.0.1 only.
WEB_PORT ?= 8000
JOBS ?= 2
# cmake --build runs make again; its directory messages are noise here.
MAKEFLAGS += --no-print-directory
# Where `make install` puts the program; DESTDIR, when set, is put before it.
PREFIX ?= /usr/local

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	-DDRUBIN_WEB_SITE=$(abspath $(WEB_BUILD_DIR))/site
BUILD = cmake --build $(BUILD_DIR) --parallel $(JOBS)
# Everything `cmake --install` copies, built without the tests.
INSTALLATION = $(BUILD) --target installation

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30
# User actions of `make soak`; SEED=<n> repeats a run that failed.
SOAK_ACTIONS ?= 20000

.PHONY: run test test-sanitized build cli web web-serve install package setup format lint fuzz soak bench clean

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

# The browser page's build also runs the engine's own tests in WebAssembly.
test: build web
	$(WEB_BUILD) --target engine_tests
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)
	ctest --test-dir $(WEB_BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The browser page, a folder of static files: $(WEB_BUILD_DIR)/site. Debian's
# emscripten runs its JavaScript tools on the node on PATH, which must find
# Debian's node modules; node runs the WebAssembly tests, reading their .wasm
# itself, since its fetch reads no files.
WEB_ENVIRONMENT = NODE_PATH=/usr/share/nodejs
WEB_BUILD = $(WEB_ENVIRONMENT) cmake --build $(WEB_BUILD_DIR) --parallel $(JOBS)
web:
	@scripts/setup.sh web
	@test -f $(WEB_BUILD_DIR)/CMakeCache.txt || $(WEB_ENVIRONMENT) emcmake cmake -S . -B $(WEB_BUILD_DIR) \
		-DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch"
	$(WEB_BUILD) --target site

# Debian's python3: the first one on PATH may be another.
web-serve: web
	@echo "The browser page: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	cd $(WEB_BUILD_DIR)/site && /usr/bin/python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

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
# CPU time and peak memory, and the instructions counted by callgrind; the
# command line on long lists; the browser page's first result in Chromium.
bench:
	@scripts/setup.sh program test bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRUBIN_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS)
	@scripts/bench.sh build-bench
	@scripts/bench_process.sh build-bench
	@scripts/bench_instructions.sh build-bench
	@bench/cli/cli_bench.sh build-bench
	@$(MAKE) web
	@node bench/web/first_result.mjs $(WEB_BUILD_DIR)/site
	@node bench/web/sheet_update.mjs $(WEB_BUILD_DIR)/site

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy over every C++ folder (the build's compile commands with its
# generated Qt sources, and the files only em++ or MinGW-w64 compile), ESLint
# over the JavaScript. About 5 minutes on 2 cores.
lint: build
	@scripts/setup.sh lint
	@scripts/lint.sh $(BUILD_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WEB_BUILD_DIR) build-bench
