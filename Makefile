# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
SANITIZED_BUILD_DIR ?= build-sanitized
FUZZ_BUILD_DIR ?= build-fuzz
JOBS ?= 2
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30
# User actions of `make soak`; SEED=<n> repeats a run that failed.
SOAK_ACTIONS ?= 20000

.PHONY: run test test-sanitized fuzz soak setup build format bench clean

setup:
	@scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Without a display the program itself says so in one sentence.
run: build
	@$(BUILD_DIR)/drubin-converter

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The whole suite, widget and end-to-end tests included, built with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
$(SANITIZED_BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZED_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DDRUBIN_SANITIZE=ON

test-sanitized: setup $(SANITIZED_BUILD_DIR)/CMakeCache.txt
	cmake --build $(SANITIZED_BUILD_DIR) --parallel $(JOBS)
	ctest --test-dir $(SANITIZED_BUILD_DIR) --output-on-failure --parallel $(JOBS)

# Every fuzz target for FUZZ_SECONDS, built with clang and libFuzzer.
fuzz:
	@scripts/setup.sh fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DDRUBIN_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) --target fuzz_targets --parallel $(JOBS)
	fuzz/run_fuzzers.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# The main window driven by SOAK_ACTIONS random user actions.
soak: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target random_use_test --parallel $(JOBS)
	QT_QPA_PLATFORM=offscreen DRUBIN_RANDOM_USE_ACTIONS=$(SOAK_ACTIONS) \
		$(if $(SEED),DRUBIN_RANDOM_USE_SEED=$(SEED)) $(BUILD_DIR)/tests/soak/random_use_test

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRUBIN_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS)
	@scripts/bench.sh build-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_BUILD_DIR) $(FUZZ_BUILD_DIR) build-bench
