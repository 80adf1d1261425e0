# The two set-up commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run build check-format test test-release test-asan bench clean fuzz soak web web-test

deps:
	bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/tracetint $(ARGS)

test: check-format test-release test-asan

# Every C++ file follows .clang-format (`bash scripts/check-format --fix` formats them).
check-format: deps
	bash scripts/check-format

test-release: build
	ctest --preset release -j $(JOBS) --no-tests=error

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS) --no-tests=error

bench: build
	cmake --build --preset release --target benchmarks -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# The browser build (see the README's "Browser" section); its libraries are built once into a cache.
web:
	bash scripts/install-web-deps
	bash scripts/build-web

web-test: web
	bash scripts/web-test

clean:
	rm -rf build

# Each fuzzer for FUZZ_SECONDS, built with clang when it is present; their inputs are also replayed by
# `make test` in the normal builds.
FUZZ_SECONDS ?= 60
fuzz: deps
	@if ! command -v clang++ >/dev/null; then echo "make fuzz: clang++ not found; the fuzzers need clang"; exit 0; fi; \
	cmake --preset fuzz && cmake --build --preset fuzz -j $(JOBS) && bash fuzz/run $(FUZZ_SECONDS)

# Long autoplays with memory sampled (SOAK_MAIN levels from level 13, SOAK_MASK from a fresh install),
# then KILLS kills of a playing game, each followed by a check of the progress store.
SOAK_MAIN ?= 300
SOAK_MASK ?= 60
KILLS ?= 300
soak: build
	bash bench/soak build/release/tracetint $(SOAK_MAIN) $(SOAK_MASK)
	bash bench/kill-test build/release/tracetint $(KILLS)
