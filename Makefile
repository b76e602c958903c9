BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
VERSION := $(shell awk '/^project/ {print $$3}' CMakeLists.txt)

# The fuzz targets are built apart, with clang and the sanitizers, and each
# runs this many seconds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SEKUNDEN ?= 60

# The whole test suite under AddressSanitizer (with leak detection) and UBSan,
# in a build of its own; leaks inside system libraries are suppressed by
# tests/lsan.supp, which says why for each.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run test bench package dist fuzz sanitize clean

all: build

# Each target asks install-deps for what it needs: the programs and their
# tests need no lintian, AppStream or benchmark library; the package checks
# of `make test` and the benchmarks do.
deps:
	@sh scripts/install-deps

configure:
	@sh scripts/install-deps bau
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/tivar

# Everything is installed before the configuration, so that it finds Google
# Benchmark and builds the benchmarks too.
test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && cpack -G DEB

bench:
	@sh scripts/install-deps bench
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS) --target tivar_bench tivar_orte_bench tivar_staedte_bench
	./$(BUILD)/bin/tivar_bench
	./$(BUILD)/bin/tivar_orte_bench
	./$(BUILD)/bin/tivar_staedte_bench

# The release archive: the committed source, in a folder named after the version.
dist:
	@mkdir -p $(BUILD)
	git archive --prefix=tivar-$(VERSION)/ -o $(BUILD)/tivar-$(VERSION).tar.gz HEAD

fuzz:
	@sh scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVAR_FUZZ=ON \
		-DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tivar_fuzz
	@sh scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SEKUNDEN)

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVAR_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
