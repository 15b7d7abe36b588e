#!/bin/bash
# Installs what is missing, checks the format, builds, runs clang-tidy, and runs every test.
#
#   ./test.sh [PRESET...]    by default "release" and "sanitize"
set -euo pipefail
# shellcheck source=scripts/setup.sh
source "$(dirname "$0")/scripts/setup.sh"
cd "$root"
(($#)) || set -- release sanitize

install_packages build test
install_sources

find app content games platform player runtime services tests -name node_modules -prune -o \
    \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run -Werror

build release content # Once, by the fast build: every preset plays the same content.
build release
"$root/scripts/tidy.py" "$root/build/release" # Over what the release build compiles, with the headers that it generates.
for preset in "$@"; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
done
