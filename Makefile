# make run   - install what is missing, build in release mode, start the calculator
# make test  - install what is missing, build with warnings as errors, run every test
# make test-sanitize - the same tests again in an AddressSanitizer + UndefinedBehaviorSanitizer
#              build; any report fails the run
.PHONY: run test test-sanitize deps build-release build-test build-sanitize clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

# Only the calculator itself: the tests are built by `make test`, in their own tree.
build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target quorvane

run: build-release
	@scripts/run-calculator.sh build/release/app/quorvane

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQV_WERROR=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build-sanitize: deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQV_WERROR=ON -DQV_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

# Leaks are reported at exit (LeakSanitizer); the only ones let pass are those
# listed in scripts/lsan.supp, inside system libraries.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

test-sanitize: build-sanitize
	cd build/sanitize && QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
