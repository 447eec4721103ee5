#!/bin/sh
# Runs the kolvet --list benchmark beside rsync's dry run; installs rsync when
# it is missing. Usage: list_vs_rsync.sh [BUILD_DIR]
set -eu
build=${1:-build}
if ! command -v rsync >/dev/null 2>&1; then
    apt-get update && apt-get install -y rsync
fi
exec "$build/bench/app/app_list_bench"
