# Pylon: the two commands a player or maintainer needs.
#   make run    set up, build (Release) and play
#   make test   set up, build with sanitizers and pass the tests
# Also: make bench, make fuzz, make crash-test, make stress, make format, make clean.

JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE ?= cmake

.PHONY: all deps run build test test-build bench fuzz fuzz-build format clean crash-test stress

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPYLON_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS) --target pylon

run: build
	./build/release/pylon $(ARGS)

test-build: deps
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DPYLON_SANITIZE=ON
	$(CMAKE) --build build/test -j $(JOBS)
	@ln -sf build/test/compile_commands.json compile_commands.json

fuzz-build: deps
	CC=clang-14 CXX=clang++-14 $(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPYLON_TESTS=OFF -DPYLON_FUZZ=ON
	$(CMAKE) --build build/fuzz -j $(JOBS) --target fuzz_all

# The sanitizer build's tests, then each fuzz target for a few seconds.
test: test-build fuzz-build
	cd build/test && ctest --output-on-failure -j $(JOBS)
	cd build/fuzz && ctest --output-on-failure -L fuzz-smoke

bench: deps
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPYLON_TESTS=OFF -DPYLON_BENCH=ON
	$(CMAKE) --build build/bench -j $(JOBS) --target pylon_bench
	./build/bench/bench/pylon_bench

# Each fuzz target for a minute.
fuzz: fuzz-build
	cd build/fuzz && ctest --output-on-failure -L fuzz-long

# 100 headless autoplay runs killed with SIGKILL at random moments in one data folder; every
# restart must open intact with the level and the play time kept.
crash-test: build
	python3 scripts/crash-test.py build/release/pylon --runs 100

# Many short runs of every kind in parallel under glibc's heap checks; crashes are reported
# with their seed and script under build/stress-report/.
stress: build
	python3 scripts/stress.py build/release/pylon --runs 280 --jobs $(JOBS)

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build compile_commands.json
