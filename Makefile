# make run   - set up, build and start the application
# make test  - set up, build and run every test
# make build - build/pocketbench;  make serve - serve the site on 127.0.0.1;  make bench - figures
# make package - build/pocketbench_<version>_<arch>.deb

SHELL := /bin/bash
BUILD := $(CURDIR)/build
CMAKE_DIR := $(BUILD)/cmake
EXPORT_DIR := $(CURDIR)/site/build/export
JOBS ?= 2

SITE_SOURCES := $(shell find site -path site/node_modules -prune -o -path site/build -prune -o -path site/build-variants -prune \
	-o -path site/.react-router -prune -o -path site/e2e -prune -o -type f -print 2>/dev/null)
SHELL_SOURCES := $(shell find shell -type f 2>/dev/null)

.PHONY: setup site build run serve test bench fuzz package clean

setup:
	@scripts/setup

$(BUILD)/site.stamp: $(SITE_SOURCES) shell/src/app_config.hpp | setup
	cd site && npm run build
	@mkdir -p $(BUILD) && touch $@

site: $(BUILD)/site.stamp

$(BUILD)/pocketbench: $(BUILD)/site.stamp $(SHELL_SOURCES)
	cmake -S shell -B $(CMAKE_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DSITE_EXPORT_DIR=$(EXPORT_DIR) -DPOCKETBENCH_OUTPUT_DIR=$(BUILD) > /dev/null
	cmake --build $(CMAKE_DIR) -j $(JOBS)
	@touch $@

build: setup $(BUILD)/pocketbench

run: build
	$(BUILD)/pocketbench

serve: build
	$(BUILD)/pocketbench --serve

test: build
	@scripts/run-tests

# The Debian package: the executable, desktop entry, icons, metainfo and the bundled licences.
package: build
	@packaging/build-deb

bench: build
	@scripts/setup bench
	@bench/run

# The resolver under libFuzzer with AddressSanitizer and UBSan; FUZZ_SECONDS bounds the run.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup fuzz
	@mkdir -p $(BUILD)/fuzz-corpus
	clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Ishell/src -Ishell/pack \
		shell/fuzz/request_fuzzer.cpp shell/src/request.cpp shell/src/content_type.cpp \
		shell/src/content_store.cpp shell/src/log.cpp shell/pack/store_packing.cpp \
		$$(pkg-config --cflags --libs libbrotlienc libbrotlidec glib-2.0) -o $(BUILD)/request_fuzzer
	$(BUILD)/request_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=70000 $(BUILD)/fuzz-corpus

clean:
	rm -rf $(BUILD) site/build site/build-variants site/.react-router
