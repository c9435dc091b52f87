# Pylon: the two commands a player or maintainer needs.
#   make run    set up, build (Release) and play
#   make test   set up, build with sanitizers and pass the tests
# Also: make check (format and clang-tidy), make bench, make fuzz, make crash-test, make stress,
# make format, make clean.

JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE ?= cmake

.PHONY: all deps run build test test-build bench fuzz fuzz-build format check clean crash-test \
        stress

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPYLON_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS) --target pylon

run: build
	./build/release/pylon $(ARGS)

test-build: deps
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DPYLON_SANITIZE=ON -DPYLON_WERROR=ON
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

SOURCES = find src tests bench fuzz tools -name '*.h' -o -name '*.cpp' 2>/dev/null

format:
	$(SOURCES) | xargs clang-format -i

# The format dry run (fails on any difference) and clang-tidy over the sources, on the test
# build's compile commands.
check: test-build
	$(SOURCES) | xargs clang-format --dry-run --Werror
	run-clang-tidy -p build/test -quiet -j $(JOBS) '$(CURDIR)/src/' > build/clang-tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' build/clang-tidy.log | sort -u; exit 1; }

clean:
	rm -rf build compile_commands.json
