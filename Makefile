# make run   — install what is missing, build, start the program
# make test  — the same set-up, then every test
# make package — the same set-up, then the Debian package $(BUILD)/planetovka_<version>_<arch>.deb
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
TYPE       ?= RelWithDebInfo
WERROR     ?= OFF
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DPLANETOVKA_WERROR=$(WERROR)

FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 10
FUZZ_BUILD   ?= build-fuzz

SOAK_ACTIONS ?= 200000
SOAK_SEED    ?= 1

.PHONY: all deps configure build run test test-sanitize test-tsan bench fuzz soak screenshots install package package-install-check clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "planetovka needs a desktop: no DISPLAY or WAYLAND_DISPLAY is set."; \
	  echo "Start it from a graphical session, or without one under a virtual display:"; \
	  echo "    xvfb-run -a $(BUILD)/src/app/planetovka"; \
	  exit 1; \
	fi
	$(BUILD)/src/app/planetovka

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

# The tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DPLANETOVKA_WERROR=$(WERROR) -DPLANETOVKA_SANITIZE=ON -DPLANETOVKA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE core
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -L core

# The core's, the list's (model) and the windows' tests under ThreadSanitizer:
# the search, the checks' workers, the view's sorts and merges and the
# export on the program's pool, met by every change of the list from the
# window's thread.  Qt is not built with ThreadSanitizer: tests/tsan/qt.supp
# leaves out what happens inside Qt's own libraries only.  The window tests
# run several times slower under it: Qt Test's watchdog gets 25 minutes.
TSAN_OPTIONS_ALL = halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan/qt.supp
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLANETOVKA_WERROR=$(WERROR) -DPLANETOVKA_TSAN=ON -DPLANETOVKA_BENCH=OFF
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && TSAN_OPTIONS=$(TSAN_OPTIONS_ALL) QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=1500000 \
	  ctest --output-on-failure -j $(JOBS) -L 'core|ui' --timeout 3600

# Every benchmark in one run, from a Release build (bench/run_all.sh says
# what it reports and which variables choose the runs).
BENCH_BUILD ?= build-release
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLANETOVKA_WERROR=$(WERROR)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target planetovka_bench designer_pump_bench
	bench/run_all.sh $(BENCH_BUILD)

# A long random session with both windows, off screen and then under Xvfb (xcb);
# prints actions, boxes, searches and the entries accepted and refused per window.
soak: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SOAK_ACTIONS=$(SOAK_ACTIONS) SOAK_SEED=$(SOAK_SEED) \
	  ./tests/test_soak
	cd $(BUILD) && QT_QPA_PLATFORM=xcb SOAK_ACTIONS=$(SOAK_ACTIONS) SOAK_SEED=$(SOAK_SEED) \
	  xvfb-run -a -s "-screen 0 1280x1024x24" ./tests/test_soak

# The README's pictures of both windows, drawn off screen into docs/.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots/planetovka_screenshots docs

# The executable, its desktop entry and its icon under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of the build, for `apt install ./$(BUILD)/planetovka_*.deb`;
# an older version's package goes first, so that the pattern names one file.
package: build
	rm -f $(BUILD)/planetovka_*.deb
	cd $(BUILD) && cpack -G DEB

# CI only, as root: apt installs the package, the program starts from /usr/bin
# under Xvfb, and the package is purged again.  Elsewhere it says it skipped.
package-install-check: package
	tests/install/check_package_install.sh $(BUILD)

# The parsers and the design file's reader under libFuzzer (clang), each for
# FUZZ_SECONDS, from their seed corpora.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLANETOVKA_FUZZ=ON -DPLANETOVKA_TESTS=OFF -DPLANETOVKA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target fuzz_parsers fuzz_design_file -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/design_corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_parsers -max_total_time=$(FUZZ_SECONDS) -max_len=64 -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_design_file -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	  -dict=tests/fuzz/design.dict $(FUZZ_BUILD)/design_corpus tests/fuzz/design_corpus

# The layout of .clang-format on every C++ file, and every project header
# included by its folder: `make format` rewrites what differs, `make
# format-check` lists it and fails.
.PHONY: format format-check
format: deps
	tools/include-paths
	tools/format

format-check: deps
	tools/include-paths --check
	tools/format --check

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
