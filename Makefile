BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
VERSION := $(shell awk '/^project/ {print $$3}' CMakeLists.txt)

# The fuzz targets are built apart, with clang and the sanitizers, and each
# runs this many seconds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SEKUNDEN ?= 60

.PHONY: all deps configure build run test bench package dist fuzz clean

all: build

deps:
	@sh scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/tivar

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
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

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
