# The two commands of README.md, and a few for developers.
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: run test setup build cli format bench clean

setup:
	@scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The command-line converter alone.
cli: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target drubin-convert --parallel $(JOBS)

# Without a display the program itself says so in one sentence.
run: build
	@$(BUILD_DIR)/drubin-converter

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRUBIN_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS)
	@scripts/bench.sh build-bench
	@bench/cli/cli_bench.sh build-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-bench
