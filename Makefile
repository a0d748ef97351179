# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: run test setup build format lint bench clean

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

# The Google Benchmark programs, then whole runs beside a minimal Qt program:
# CPU time and peak memory, and the instructions counted by callgrind.
bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRUBIN_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS)
	@scripts/bench.sh build-bench
	@scripts/bench_process.sh build-bench
	@scripts/bench_instructions.sh build-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy reads the build's compile commands and its generated Qt sources.
lint: build
	@scripts/lint.sh $(BUILD_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-bench
