# The two commands of the README: `make run` and `make test`. Both install what is
# missing, configure and build first.
JOBS ?= $(shell nproc)
# Wine test sessions at once: each is a virtual screen and a Wine server with its programs.
WINE_JOBS ?= $(shell n=$(JOBS); echo $$(( n < 4 ? n : 4 )))
HOST := build/host
WIN := build/win64

.PHONY: run test host configure-win64 win64 test-host test-win screenshot bench fuzz dist clean

run: configure-win64
	cmake --build $(WIN) --target vantrell -j $(JOBS)
	scripts/install-deps wine fonts
	scripts/run

test: test-host test-win
# The test build fails on any compiler warning; the other targets keep what the build folders
# were configured with.
test: CONFIGURE_FLAGS += -DVANTRELL_WERROR=ON

host:
	scripts/install-deps host
	cmake -S . -B $(HOST) -DCMAKE_BUILD_TYPE=Debug -DVANTRELL_SANITIZE=ON $(CONFIGURE_FLAGS) >/dev/null
	cmake --build $(HOST) -j $(JOBS)

configure-win64:
	scripts/install-deps win
	cmake -S . -B $(WIN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(CONFIGURE_FLAGS) >/dev/null

win64: configure-win64
	cmake --build $(WIN) -j $(JOBS)

test-host: host
	ctest --test-dir $(HOST) --output-on-failure -j $(JOBS)

test-win: win64
	scripts/install-deps wine fonts xvfb
	scripts/wine-session --share-boot ctest --test-dir $(WIN) --output-on-failure -j $(WINE_JOBS)

screenshot: configure-win64
	cmake --build $(WIN) --target vantrell -j $(JOBS)
	scripts/install-deps wine fonts xvfb screenshot
	scripts/screenshot

bench:
	scripts/install-deps host bench win wine fonts xvfb
	scripts/bench

fuzz:
	scripts/install-deps host fuzz
	scripts/fuzz

# The zip a user downloads: the stripped program and the README.
dist: configure-win64
	cmake --build $(WIN) --target vantrell -j $(JOBS)
	rm -rf build/dist && mkdir -p build/dist/vantrell-1.0
	x86_64-w64-mingw32-strip -o build/dist/vantrell-1.0/vantrell.exe $(WIN)/src/app/program/vantrell.exe
	cp README.md build/dist/vantrell-1.0/
	cd build/dist && cmake -E tar cf vantrell-1.0.zip --format=zip vantrell-1.0
	@echo "wrote build/dist/vantrell-1.0.zip"

clean:
	rm -rf build
