# The two set-up commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run build test test-release test-asan bench clean web web-test

deps:
	bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/tracetint $(ARGS)

test: test-release test-asan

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
