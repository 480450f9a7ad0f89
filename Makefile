# Set-up, build and tests on Debian 12. Every target first installs what is missing (see deps).
# Build trees: build/native (GCC), build/sanitizer (ASan + UBSan), build/tsan (ThreadSanitizer),
# build/windows (mingw-w64, tests under Wine), build/fuzz (clang, libFuzzer), build/bench (Release,
# benchmarks).

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SHORT_FUZZ_SECONDS := 20

PACKAGES := cmake ninja-build g++ libtsan2 googletest libgtest-dev libgmock-dev libbenchmark-dev \
	g++-mingw-w64-x86-64 wine wine64 xvfb imagemagick x11-utils xdotool \
	clang clang-format libclang-rt-14-dev libinih-dev python3 fuse3 python3-fusepy \
	wixl msitools osslsigncode zip unzip openssl

CONFIGURE := cmake -S . -G Ninja -Wno-dev
BUILD := cmake --build
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS)
# The test programs whose calls run on the call waiter's worker thread: the waiter's own tests and
# every refresh of a window. ThreadSanitizer builds only these, which keeps its stage short.
THREAD_TESTS := sys_tests window_tests launcher_tests configurator_tests
EMPTY :=
SPACE := $(EMPTY) $(EMPTY)

.PHONY: deps build test bench fuzz format clean run run-configurator dist screenshots \
	native windows sanitizer tsan fuzz-targets test-format test-native test-sanitizer test-tsan test-windows test-msi \
	test-fuzz

deps:
	@tools/install-deps $(PACKAGES)

build: deps
	@$(MAKE) --no-print-directory native windows

test: deps
	@MAKE="$(MAKE)" tools/run-stages format native sanitizer tsan windows msi fuzz

bench: deps
	$(CONFIGURE) -B build/bench -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON
	$(BUILD) build/bench --parallel $(JOBS) --target kv_bench
	tools/run-bench build/bench
	$(BUILD) build/bench --parallel $(JOBS) --target kv_filter_bench
	build/bench/bench/kv_filter_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BUILD) build/bench --parallel $(JOBS) --target kv_refresh_bench
	$(CONFIGURE) -B build/windows -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake
	$(BUILD) build/windows --parallel $(JOBS) --target refresh_bench_win tree_floor_win
	tools/run-refresh-bench build/bench build/windows
	$(BUILD) build/bench --parallel $(JOBS) --target kv_share_load
	build/bench/bench/kv_share_load
	$(BUILD) build/bench --parallel $(JOBS) --target kv_refresh_calls
	build/bench/bench/kv_refresh_calls

fuzz: deps fuzz-targets
	tools/run-fuzz build/fuzz $(FUZZ_SECONDS)

format: deps
	tools/check-format --fix

clean:
	rm -rf build dist

# What an administrator deploys, built afresh in dist/: the MSI, the zip and SHA256SUMS; signed with
# `make dist SIGN_CERT=cert.pem SIGN_KEY=key.pem`.
dist: deps
	$(CONFIGURE) -B build/dist -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake
	$(BUILD) build/dist --parallel $(JOBS) --target kvilon kvilon_config kvilon_write_settings
	rm -rf dist
	tools/make-dist build/dist dist $(SIGN_CERT) $(SIGN_KEY)

run: deps windows
	tools/run-demo build/windows launcher

run-configurator: deps windows
	tools/run-demo build/windows configurator

# The guide's pictures in docs/images, taken anew of the programs as they are now.
screenshots: deps windows
	tools/make-screenshots build/windows docs/images

native:
	$(CONFIGURE) -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo
	$(BUILD) build/native --parallel $(JOBS)

# Debug for the assertions, at -O1: unoptimised, the longest tests take minutes under ASan.
sanitizer:
	$(CONFIGURE) -B build/sanitizer -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DKV_SANITIZE=ON
	$(BUILD) build/sanitizer --parallel $(JOBS)

tsan:
	$(CONFIGURE) -B build/tsan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DKV_TSAN=ON
	$(BUILD) build/tsan --parallel $(JOBS) --target $(THREAD_TESTS)

windows:
	$(CONFIGURE) -B build/windows -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake
	$(BUILD) build/windows --parallel $(JOBS)

fuzz-targets:
	$(CONFIGURE) -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKV_TESTS=OFF -DKV_FUZZ=ON
	$(BUILD) build/fuzz --parallel $(JOBS) --target fuzz_targets

# The C++ sources stand as clang-format writes them by .clang-format; `make format` formats them.
test-format:
	tools/check-format

test-native: native
	$(CTEST) --test-dir build/native

test-sanitizer: sanitizer
	UBSAN_OPTIONS=print_stacktrace=1 $(CTEST) --test-dir build/sanitizer

# The tests of the programs built, by their labels (the others stand in the tree as not built).
test-tsan: tsan
	TSAN_OPTIONS=halt_on_error=1 $(CTEST) --test-dir build/tsan -L '^($(subst $(SPACE),|,$(THREAD_TESTS)))$$'

test-windows: windows
	$(CTEST) --test-dir build/windows

# The MSI built from the Windows tree's programs, installed, upgraded and removed under Wine.
test-msi: windows
	JOBS=$(JOBS) tests/msi/run.sh build/windows build/msi-test

test-fuzz: fuzz-targets
	tools/run-fuzz build/fuzz $(SHORT_FUZZ_SECONDS)
