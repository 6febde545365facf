# make run   - install what is missing, build, start the program
# make test  - install what is missing, build, run every test
BUILD_DIR ?= build
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
endif

.PHONY: setup build run test clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKEROTTO_SANITIZE=$(SANITIZE)
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run.sh $(BUILD_DIR)/pokerotto

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure

clean:
	rm -rf build build-sanitize
