#!/usr/bin/env bash
# Builds, tests and runs Vornhald. Installs the Debian packages it needs when missing.
#   ./dev.sh run    build the program and start it on the bundled data set
#   ./dev.sh test   build everything and run every test, then the library's tests
#                   again under AddressSanitizer and UndefinedBehaviorSanitizer and the
#                   data reader's under ThreadSanitizer
#   ./dev.sh bench  build and run the benchmarks
#   ./dev.sh screenshot  write docs/screenshot.png, the main window on the offscreen platform
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(g++ cmake ninja-build pkg-config libpugixml-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxslt1-dev qt6-base-dev poppler-utils fonts-dejavu-core)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

configure() { # build folder, extra cmake arguments...
    local dir="$1"
    shift
    cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
}

run_tests() {
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"

    echo "== Library tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE=ON -DVH_BUILD_APP=OFF -DVH_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core

    # The data reader reads card files on several threads.
    echo "== Data reader tests under ThreadSanitizer"
    configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE_THREADS=ON -DVH_BUILD_APP=OFF -DVH_BUILD_BENCH=OFF
    cmake --build build-tsan -j "$jobs" --target data_tests
    TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/data_tests
}

run_program() {
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    if [ ! -x build/shell/vornhald ]; then
        echo "The application is not built yet; the library and its tests are." >&2
        exit 1
    fi
    exec build/shell/vornhald "$@"
}

run_benchmarks() {
    configure build -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$jobs"
    for bench in build/bench/*_bench; do
        [ -x "$bench" ] && "$bench"
    done
}

write_screenshot() {
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target MainWindowScreenshotTest
    mkdir -p docs
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$root/build/screenshot-config" \
        VORNHALD_SCREENSHOT="$root/docs/screenshot.png" build/tests/app/MainWindowScreenshotTest -platform offscreen
}

command="${1:-}"
[ $# -gt 0 ] && shift
case "$command" in
    test) install_missing; run_tests ;;
    run) install_missing; run_program "$@" ;;
    bench) install_missing; run_benchmarks ;;
    screenshot) install_missing; write_screenshot ;;
    *) echo "usage: $0 run|test|bench|screenshot" >&2; exit 2 ;;
esac
