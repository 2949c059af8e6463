# Entry points for people; CMake does the real work.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTS := build/test
ASAN := build/asan

.PHONY: run test test-asan bench package deps clean

deps:
	@scripts/install-deps

$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

run: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS) --target zelk
	$(RELEASE)/src/app/zelk

test: deps
	cmake -S . -B $(TESTS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TESTS) -j $(JOBS)
	cd $(TESTS) && ctest --output-on-failure -j $(JOBS)

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON -DZELK_BENCH=OFF
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

bench: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)
	scripts/run-benchmarks $(RELEASE)

package: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)
	cd $(RELEASE) && cpack -G DEB

clean:
	rm -rf build
