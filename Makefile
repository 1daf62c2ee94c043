# make run   - install what is missing, build in release mode, start the calculator
# make test  - install what is missing, build with warnings as errors, run every test
.PHONY: run test deps build-release build-test clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

run: build-release
	@scripts/run-calculator.sh build/release/app/quorvane

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQV_WERROR=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
