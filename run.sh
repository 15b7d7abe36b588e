#!/bin/bash
# Installs what is missing, builds the application and its content, and starts it. Options go to the application.
set -euo pipefail
# shellcheck source=scripts/setup.sh
source "$(dirname "$0")/scripts/setup.sh"

install_packages build
install_sources
build release zunto content
exec "$root/build/release/bin/zunto" "$@"
