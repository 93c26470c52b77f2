#!/usr/bin/env bash
# Builds, tests and runs Vornhald. Installs the Debian packages it needs when missing.
#   ./dev.sh run    build the program (and its PDF stamper) and start it on the bundled data set
#   ./dev.sh test   build everything and run every test, then every test again (the widget
#                   tests included) under AddressSanitizer and UndefinedBehaviorSanitizer and the
#                   data reader's under ThreadSanitizer
#                   and every fuzz target for about 30 s (clang's libFuzzer, see fuzz/)
#   ./dev.sh bench  build and run the benchmarks
#   ./dev.sh screenshot  write docs/screenshot.png, the main window on the offscreen platform
#   ./dev.sh fuzz [target] [seconds]
#                   run one fuzz target, or each in turn, for longer (default 600 s each), keeping
#                   its corpus in build-fuzz/corpus/; findings go to build-fuzz/findings/
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(g++ cmake ninja-build pkg-config libpugixml-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxslt1-dev qt6-base-dev libqt6svg6 poppler-utils fonts-dejavu-core)

# The fuzz targets are built with clang, whose libFuzzer and sanitizer runtimes come apart.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() { # packages... (default: the build's)
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${packages[@]}")
    local missing=()
    for package in "${wanted[@]}"; do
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

    # Every test again, the widget tests included, with the library, the views and the shell built
    # under the sanitizers. Leak detection stays on: Qt and the libraries below it leak nothing these
    # tests see, so no suppression file is needed (tests/app/CMakeLists.txt turns it off for the
    # installed program alone, and says why).
    echo "== Every test under AddressSanitizer and UndefinedBehaviorSanitizer"
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE=ON -DVH_BUILD_APP=ON -DVH_BUILD_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"

    # The data reader reads card files on several threads.
    echo "== Data reader tests under ThreadSanitizer"
    configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE_THREADS=ON -DVH_BUILD_APP=OFF -DVH_BUILD_BENCH=OFF
    cmake --build build-tsan -j "$jobs" --target data_tests
    TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/data_tests

    echo "== Fuzz targets, ${fuzz_test_seconds} s each"
    run_fuzz_targets "$fuzz_test_seconds" test
}

# --- Fuzzing (fuzz/) ---
# Each target: its dictionary, the longest input it is given, and the seconds one input may take before
# it counts as a hang. The roster readers rebuild groups for every option they choose, so their inputs
# are kept short and may take longer.
fuzz_targets=(link_items xml_document picture link_reader roster_file datacard faction option_file)
declare -A fuzz_dict=([link_items]=link_items [xml_document]=xml_document [picture]=picture
                      [link_reader]=link [roster_file]=roster_file [datacard]=datacard
                      [faction]=faction [option_file]=option_file)
declare -A fuzz_max_len=([link_items]=4096 [xml_document]=16384 [picture]=1024 [link_reader]=4096
                         [roster_file]=8192 [datacard]=16384 [faction]=16384 [option_file]=16384)
declare -A fuzz_timeout=([link_items]=2 [xml_document]=2 [picture]=2 [link_reader]=10
                         [roster_file]=10 [datacard]=5 [faction]=5 [option_file]=5)
fuzz_test_seconds=30

build_fuzz_targets() {
    CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DVH_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j "$jobs"
}

# Fills the folder with the seed inputs of the target: files of our data set and test fixtures, and
# for the link readers the links of the fixture rosters.
fuzz_seeds() { # target, folder
    local target="$1" folder="$2"
    rm -rf "$folder"
    mkdir -p "$folder"
    case "$target" in
        link_items | link_reader)
            find tests/fixtures -name '*.vhr' -print0 | xargs -0 build-fuzz/link_seeds "$folder" >/dev/null ;;
        xml_document)
            find gamedata/xml tests/fixtures \( -iname '*.xml' -o -name '*.vhr' \) -size -16k \
                -exec cp -t "$folder" --backup=numbered {} + ;;
        picture)
            find tests/fixtures/pictures gamedata/images -type f -print0 | while IFS= read -r -d '' file; do
                head -c 1024 "$file" >"$folder/$(echo "$file" | tr / _)"
            done ;;
        roster_file)
            find tests/fixtures -name '*.vhr' -size -8k -exec cp -t "$folder" --backup=numbered {} + ;;
        datacard)
            find gamedata/xml/datacards tests/fixtures/reader -ipath '*datacards/*.xml' \
                -exec cp -t "$folder" --backup=numbered {} + ;;
        faction)
            grep -l '<factionfile' gamedata/xml/*.xml | xargs cp -t "$folder" ;;
        option_file)
            grep -l '<optionfile' gamedata/xml/*.xml | xargs cp -t "$folder" ;;
    esac
}

# Runs each target (or the one named) for that many seconds. In the test a fresh corpus grows from the
# seeds with a fixed random seed, so that a run does not fail on what another run happened to find;
# "./dev.sh fuzz" keeps growing the corpus of earlier runs with a new seed each time.
run_fuzz_targets() { # seconds, mode (test or long), target...
    local seconds="$1" mode="$2"
    shift 2
    local targets=("$@")
    [ ${#targets[@]} -eq 0 ] && targets=("${fuzz_targets[@]}")
    build_fuzz_targets
    mkdir -p build-fuzz/findings
    local target failed=() corpus seeds summary=()
    for target in "${targets[@]}"; do
        if [ -z "${fuzz_dict[$target]+set}" ]; then
            echo "Unknown fuzz target \"$target\"; the targets: ${fuzz_targets[*]}" >&2
            return 2
        fi
        seeds="build-fuzz/seeds/$target"
        fuzz_seeds "$target" "$seeds"
        local options=(-max_total_time="$seconds" -max_len="${fuzz_max_len[$target]}"
                       -timeout="${fuzz_timeout[$target]}" -rss_limit_mb=2048
                       -dict="fuzz/dict/${fuzz_dict[$target]}.dict" -print_final_stats=1
                       -artifact_prefix="build-fuzz/findings/$target-")
        if [ "$mode" = test ]; then
            corpus="build-fuzz/test-corpus/$target"
            rm -rf "$corpus"
            options+=(-seed=1)
        else
            corpus="build-fuzz/corpus/$target"
        fi
        mkdir -p "$corpus"
        echo "== Fuzzing $target for $seconds s"
        local log="build-fuzz/$target.log"
        if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "build-fuzz/${target}_fuzzer" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
            summary+=("$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)")
        else
            failed+=("$target")
            summary+=("$target: FAILED, see $log and build-fuzz/findings/")
            grep -v '^#\|^INFO\|^\s*$' "$log" | tail -60 >&2
        fi
    done
    printf '%s\n' "${summary[@]}"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Fuzz targets that found something: ${failed[*]}" >&2
        return 1
    fi
}

# Only the program and the PDF stamper it starts: the tests are left for "./dev.sh test".
run_program() {
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target vornhald vornhald-stamper
    exec build/shell/vornhald "$@"
}

run_benchmarks() {
    configure build -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$jobs"
    # A benchmark that fails stops the run with its status.
    for bench in build/bench/*_bench; do
        [ -x "$bench" ] || continue
        "$bench"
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
    test) install_missing; install_missing "${fuzz_packages[@]}"; run_tests ;;
    run) install_missing; run_program "$@" ;;
    bench) install_missing; run_benchmarks ;;
    screenshot) install_missing; write_screenshot ;;
    fuzz)
        install_missing
        install_missing "${fuzz_packages[@]}"
        fuzz_target="${1:-}"
        run_fuzz_targets "${2:-600}" long ${fuzz_target:+"$fuzz_target"} ;;
    *) echo "usage: $0 run|test|bench|screenshot|fuzz [target] [seconds]" >&2; exit 2 ;;
esac
