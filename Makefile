# SPDX-License-Identifier: GPL-3.0-or-later
# Quick start: `make run` sets up and starts the program, `make test` sets up
# and runs every test. Both install what is missing from Debian's packages.

BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
PACKAGES := build-essential cmake ninja-build pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev \
            libpng-dev zlib1g-dev libsqlite3-dev \
            libcli11-dev qt6-base-dev qt6-qpa-plugins fonts-liberation2 leocad xvfb xauth \
            desktop-file-utils appstream
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-sanitize bench screenshots clean fuzz memcheck picture package \
        check-naming windows-build test-windows windows-zip windows-installer test-windows-installer screenshots-windows release

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/quarvel ] && [ -n "$${DISPLAY}$${WAYLAND_DISPLAY}" ]; then \
	  exec $(BUILD)/bin/quarvel; \
	else \
	  echo "No display here: converting the example pages with quarvel-convert instead."; \
	  rm -rf $(BUILD)/demo && mkdir -p $(BUILD)/demo && cp examples/*.htm examples/parts.lst $(BUILD)/demo/ && \
	  cd $(BUILD)/demo && ../bin/quarvel-convert --parts-list parts.lst --favorites \
	    --favorites-file MLC_Favorites.txt --author "Quarvel demo" *.htm && \
	  echo "Outputs (.ldr model, .inv piece list, .txt report, MLC_Favorites.txt) are in $(BUILD)/demo/"; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_SANITIZE=ON -DQUARVEL_BUILD_BENCH=OFF \
	  -DQUARVEL_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Ratios against a read-and-write baseline, then the engine's own benchmarks.
bench: build
	@$(MAKE) --no-print-directory deps PACKAGES="time python3"
	bench/compare.sh $(BUILD)
	bench/run.sh $(BUILD)
	bench/rebrickable.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(FUZZ_COVERAGE_BUILD) $(PACKAGE_BUILD) $(WIN_BUILD) $(RELEASE_BUILD) $(RELEASE_WIN_BUILD) \
	  $(RELEASE_DIR)

# Pictures of the four windows in English and Italian, rendered offscreen
# over a made-up user's folder of sets (/home/builder, in a mount namespace
# of its own where allowed) with an LDraw parts list found, at 100%, 150% and
# 200%; the main window after a conversion, at 100% in English, is the
# picture of the README and the help pages.
SCREENSHOT_SCALES = 100 150 200
screenshots: build
	for scale in $(SCREENSHOT_SCALES); do \
	  tools/in-a-users-home.sh $(BUILD)/bin/quarvel_screenshots --scale $$scale docs/screenshots || exit 1; \
	done
	cp docs/screenshots/main-converted-en.png src/ui/help/main-window.png

# libFuzzer targets, built with clang, each run for FUZZ_SECONDS under the
# FUZZ_SANITIZERS (empty for the plain speed), after a check that the run
# script fails on each kind of finding and one that each target's corpus and
# seeds reach the functions it is there to check, in a coverage build of the
# replay programs. A failing input lands in fuzz/findings/.
FUZZ_BUILD ?= build-fuzz
FUZZ_COVERAGE_BUILD ?= build-fuzz-coverage
FUZZ_SECONDS ?= 60
FUZZ_SANITIZERS ?= address,undefined
FUZZ_REPLAYS := page_replay parts_list_replay settings_replay xml_inventory_replay rebrickable_csv_replay
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev llvm-14 binutils python3 libcli11-dev libexpat1-dev libpng-dev zlib1g-dev libsqlite3-dev cmake ninja-build"
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_FUZZ=ON -DQUARVEL_WERROR=ON \
	  -DQUARVEL_FUZZ_SANITIZERS="$(FUZZ_SANITIZERS)" -DQUARVEL_BUILD_GUI=OFF -DQUARVEL_BUILD_TESTS=OFF -DQUARVEL_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_COVERAGE_BUILD) -G Ninja -DQUARVEL_FUZZ_COVERAGE=ON -DQUARVEL_WERROR=ON \
	  -DQUARVEL_BUILD_GUI=OFF -DQUARVEL_BUILD_TESTS=OFF -DQUARVEL_BUILD_BENCH=OFF
	cmake --build $(FUZZ_COVERAGE_BUILD) -j $(JOBS) --target $(FUZZ_REPLAYS)
	fuzz/check_reach.py $(FUZZ_COVERAGE_BUILD)
	@# An example given as it is loses its end to the option bytes: the check must say so.
	@status=0; fuzz/check_reach.py $(FUZZ_COVERAGE_BUILD) xml_inventory=examples/9120-1-bricklink.xml >/dev/null || status=$$?; \
	  [ $$status = 1 ] || { echo "fuzz/check_reach.py did not fail on an unreadable seed (exit status $$status)"; exit 1; }
	fuzz/check_run_reports.sh $(FUZZ_BUILD)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The naming scheme and layout of CONTRIBUTING.md, over the build's compile database.
check-naming: build
	@$(MAKE) --no-print-directory deps PACKAGES="clang-tidy clang-format python3"
	tools/check-naming.sh $(BUILD) $(JOBS)

# The core and settings tests under valgrind's memcheck.
memcheck: build
	@$(MAKE) --no-print-directory deps PACKAGES=valgrind
	for t in quarvel_convert_tests quarvel_app_tests; do \
	  valgrind --quiet --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
	    $(BUILD)/bin/$$t --gtest_brief=1 || exit 1; \
	done

# A picture of a converted example, rendered by LeoCAD, for the README.
picture: build
	tools/render-example.sh $(BUILD) docs/model.png

# The Debian package, built as a packager would: Release with all of Debian's
# hardening flags, every target (tests too, so that warnings anywhere fail),
# the installed tree checked, then `cpack` and lintian. The .deb lands in
# $(PACKAGE_BUILD)/; `.ci/check-deb` installs it and runs it.
PACKAGE_BUILD ?= build-package
DEBIAN_FLAGS = CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
               LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)"
DEBIAN_CMAKE_OPTIONS := -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: deps
	@$(MAKE) --no-print-directory deps PACKAGES="dpkg-dev file lintian"
	$(DEBIAN_FLAGS) cmake -S . -B $(PACKAGE_BUILD) $(DEBIAN_CMAKE_OPTIONS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && ctest -R 'installed_tree|desktop_entry_valid|appstream_metadata_valid' --output-on-failure
	rm -f $(PACKAGE_BUILD)/quarvel_*.deb
	cd $(PACKAGE_BUILD) && cpack -G DEB
	lintian --fail-on error,warning $(PACKAGE_BUILD)/quarvel_*.deb
	@ls -l $(PACKAGE_BUILD)/quarvel_*.deb

# The core, the settings library, quarvel-convert.exe and the desktop
# program quarvel.exe (native Win32 windows, no Qt) cross-built for 64-bit
# Windows with mingw-w64, and their tests run under Wine in a Wine prefix
# inside the build folder.
WIN_BUILD ?= build-windows
WIN_CMAKE_OPTIONS ?=
WIN_PACKAGES := g++-mingw-w64-x86-64 wine wine64 cmake ninja-build libcli11-dev googletest dpkg-dev nsis tcl
windows-build:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WIN_PACKAGES)"
	tools/fetch-debian-source.sh expat $(WIN_BUILD)/expat-source
	tools/fetch-debian-source.sh sqlite3 $(WIN_BUILD)/sqlite3-source
	tools/make-sqlite-amalgamation.sh $(WIN_BUILD)/sqlite3-source $(WIN_BUILD)/sqlite3-amalgamation
	tools/fetch-debian-source.sh zlib $(WIN_BUILD)/zlib-source
	tools/fetch-debian-source.sh libpng1.6 $(WIN_BUILD)/libpng-source
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR=ON -DQUARVEL_BUILD_GUI=OFF -DQUARVEL_BUILD_BENCH=OFF \
	  -DQUARVEL_EXPAT_SOURCE=$(abspath $(WIN_BUILD))/expat-source \
	  -DQUARVEL_SQLITE_SOURCE=$(abspath $(WIN_BUILD))/sqlite3-amalgamation \
	  -DQUARVEL_ZLIB_SOURCE=$(abspath $(WIN_BUILD))/zlib-source \
	  -DQUARVEL_PNG_SOURCE=$(abspath $(WIN_BUILD))/libpng-source $(WIN_CMAKE_OPTIONS)
	cmake --build $(WIN_BUILD) -j $(JOBS)

# A test whose Wine fails to start (it happens under load) gets one more try
# from wine-run, which tells that apart from a test that ran and failed.
# The window tests need no display: Wine's null driver draws into nothing.
test-windows: windows-build
	$(WIN_BUILD)/wine-run wineboot --init
	$(WIN_BUILD)/wine-run reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
	cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Pictures of the four Win32 windows in English and Italian, taken under Wine
# on a virtual display at 96, 144 and 192 dpi (100%, 150%, 200%; a Wine
# prefix for each, which draws to X, on a screen of a size such scales are
# used on); the English main window at 96 dpi is also the README's picture.
# A picture's name says its scale but at 100%: windows-main-150-en.png.
SCREENSHOT_DPIS = 96:100:1280x1024 144:150:1920x1080 192:200:2560x1600
screenshots-windows: windows-build
	@$(MAKE) --no-print-directory deps PACKAGES="xvfb xauth imagemagick"
	mkdir -p docs/screenshots
	# Without a window manager Wine draws the title bars itself. The Wine that
	# wrote the settings had no display: the pictures need one started anew.
	for setting in $(SCREENSHOT_DPIS); do \
	  dpi=$${setting%%:*} scale=$${setting#*:}; screen=$${scale#*:} scale=$${scale%%:*}; \
	  shots=$(abspath $(WIN_BUILD))/screenshots-$$dpi; rm -rf "$$shots" && mkdir -p "$$shots" || exit 1; \
	  export WINEPREFIX=$(abspath $(WIN_BUILD))/wineprefix-screenshots-$$dpi WINEARCH=win64 WINEDEBUG=-all \
	    WINEDLLOVERRIDES="mscoree,mshtml="; \
	  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null && \
	  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $$dpi /f >/dev/null && \
	  wineserver -w && \
	  (cd examples && xvfb-run -a -s "-screen 0 $${screen}x24" \
	    wine $(abspath $(WIN_BUILD))/bin/quarvel_win32_screenshots.exe "Z:$$shots") || exit 1; \
	  wineserver -w; \
	  for picture in "$$shots"/*.bmp; do \
	    name=$$(basename "$$picture" .bmp); \
	    [ "$$scale" = 100 ] || name=$${name%-*}-$$scale-$${name##*-}; \
	    convert "$$picture" "docs/screenshots/$$name.png" || exit 1; \
	  done; \
	done
	cp docs/screenshots/windows-main-en.png docs/main-window-windows.png
	@ls docs/screenshots/windows-*.png

# What a Windows user downloads, from one staged folder of stripped programs,
# help pages, example pages, licence and README (CR LF): the portable zip and
# the installer (NSIS). Both take quarvel.exe when the build has it.
windows-zip: windows-build
	cmake --build $(WIN_BUILD) --target windows_zip
	@ls -l $(WIN_BUILD)/quarvel-*-windows.zip

windows-installer: windows-build
	cmake --build $(WIN_BUILD) --target windows_installer
	@ls -l $(WIN_BUILD)/quarvel-setup-*.exe $(WIN_BUILD)/dist/quarvel-*/*.exe

# The installer as a user runs it, under Wine in a fresh prefix: a silent
# install, the Start-menu entries' start folders, a conversion with the
# installed quarvel-convert.exe, the installed quarvel.exe started far enough
# to show its window (when the build has it), a silent uninstall that keeps
# the user's settings, and one with /REMOVESETTINGS that leaves nothing.
# Files are checked, not exit codes.
test-windows-installer: windows-installer
	tools/check-windows-installer.sh $(WIN_BUILD)

# Everything a user downloads, built from this checkout into RELEASE_DIR: the
# Debian package (built as `make package` builds it), the Windows zip and
# installer, and SHA256SUMS. No tests, no benchmarks. The time of the last
# commit stands for every time stamp and no path of this checkout gets into
# the files, so two builds of one commit, anywhere and at any time, are the
# same byte for byte (`.ci/check-reproducible`).
RELEASE_DIR ?= release
RELEASE_BUILD ?= build-release
RELEASE_WIN_BUILD ?= build-release-windows
RELEASE_OPTIONS := -DQUARVEL_BUILD_TESTS=OFF -DQUARVEL_BUILD_BENCH=OFF -DQUARVEL_REPRODUCIBLE=ON
release: export SOURCE_DATE_EPOCH = $(shell git log -1 --format=%ct)
release: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
release: deps
	@$(MAKE) --no-print-directory deps PACKAGES="dpkg-dev $(WIN_PACKAGES)"
	rm -rf $(RELEASE_DIR) $(RELEASE_BUILD)/quarvel_*.deb $(RELEASE_WIN_BUILD)/quarvel-*-windows.zip \
	  $(RELEASE_WIN_BUILD)/quarvel-setup-*.exe
	$(DEBIAN_FLAGS) cmake -S . -B $(RELEASE_BUILD) $(DEBIAN_CMAKE_OPTIONS) $(RELEASE_OPTIONS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB
	$(MAKE) --no-print-directory windows-build WIN_BUILD=$(RELEASE_WIN_BUILD) WIN_CMAKE_OPTIONS="$(RELEASE_OPTIONS)"
	cmake --build $(RELEASE_WIN_BUILD) --target windows_zip windows_installer
	mkdir -p $(RELEASE_DIR)
	cp $(RELEASE_BUILD)/quarvel_*.deb $(RELEASE_WIN_BUILD)/quarvel-*-windows.zip \
	  $(RELEASE_WIN_BUILD)/quarvel-setup-*.exe $(RELEASE_DIR)/
	cd $(RELEASE_DIR) && sha256sum quarvel* > SHA256SUMS
	@cat $(RELEASE_DIR)/SHA256SUMS
