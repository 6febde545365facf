# SPDX-License-Identifier: MIT
# make run     - install what is missing, build, start the program
# make test    - install what is missing, build, run every test
#                (SANITIZE=1: built with AddressSanitizer and UndefinedBehaviorSanitizer;
#                WERROR=1: warnings stop the build, as in CI)
# make fuzz    - run each fuzz target for FUZZ_SECONDS (default 60)
# make bench   - print the speed and memory figures
# make package - build a Debian package in build/
# make install - build the Debian package and install it (through sudo when not root)
# make screenshots - take the README's pictures into docs/screenshots/
# make fresh-check - the README's commands on a fresh minimal Debian 12 (root; downloads a system)
# A shell started with env -i has no PATH; the tools are in the usual places.
PATH ?= /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
export PATH
BUILD_DIR ?= build
SANITIZE ?= 0
WERROR ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
endif

.PHONY: setup build run test fuzz bench package install screenshots fresh-check clean
FUZZ_SECONDS ?= 60

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKEROTTO_SANITIZE=$(SANITIZE) -DPOKEROTTO_WERROR=$(WERROR)
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run.sh $(BUILD_DIR)/pokerotto

# A skipped case says why; CTest alone only counts it.
test: build
	@status=0; ctest --test-dir $(BUILD_DIR) --output-on-failure || status=$$?; \
	grep -h '^SKIP: ' $(BUILD_DIR)/Testing/Temporary/LastTest.log | sort -u; exit $$status

fuzz: setup
	@scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	@tests/x11/with-x-server.sh scripts/bench.sh $(BUILD_DIR)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

install: package
	@scripts/install-package.sh $(BUILD_DIR)

screenshots: build
	XVFB_SCREEN=800x600x24 tests/x11/with-x-server.sh scripts/screenshots.sh $(BUILD_DIR)/pokerotto docs/screenshots

fresh-check:
	@scripts/fresh-check.sh

clean:
	rm -rf build build-sanitize build-fuzz
