# Entry points for people; CMake does the real work.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTS := build/test
ASAN := build/asan
# The shipped build has neither tests nor benchmarks; bench turns its own on.
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DZELK_TESTS=OFF

.PHONY: run test test-asan simulate bench package reproducible clean

# Playing needs only the compiler, CMake and Qt.
run:
	@scripts/install-deps build
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DZELK_BENCH=OFF
	cmake --build $(RELEASE) -j $(JOBS) --target zelk
	$(RELEASE)/src/app/zelk

test:
	@scripts/install-deps build test
	cmake -S . -B $(TESTS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TESTS) -j $(JOBS)
	cd $(TESTS) && ctest --output-on-failure -j $(JOBS)

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@scripts/install-deps build test
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON -DZELK_BENCH=OFF \
		-DZELK_SIMULATED_HISTORIES=1200
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

# A long campaign of the score-file simulation: HISTORIES from seed SEED.
HISTORIES ?= 100000
SEED ?= 1
simulate:
	@scripts/install-deps build test
	cmake -S . -B $(TESTS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TESTS) -j $(JOBS) --target score_file_simulation
	$(TESTS)/tests/core/score_file_simulation --histories $(HISTORIES) --seed $(SEED)

bench:
	@scripts/install-deps build test
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DZELK_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)
	scripts/run-benchmarks $(RELEASE)

package:
	@scripts/install-deps build package
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DZELK_BENCH=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	# Under the umask dpkg-buildpackage sets, so that the archive's own members
	# do not take the builder's.
	cd $(RELEASE) && umask 022 && cpack -G DEB
	scripts/write-buildinfo $(RELEASE)/zelk_*.deb

# Two clones of the last commit, packaged in two folders, must give one package.
reproducible:
	@scripts/install-deps build package
	scripts/check-reproducible

clean:
	rm -rf build
