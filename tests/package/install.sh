#!/usr/bin/env bash
# Installs the build given as the argument, then builds and runs a minimal host against that copy.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cmake --install "$1" --prefix "$folder/prefix" >/dev/null
cmake -S "$(dirname "$0")/../../examples/embedding" -B "$folder/build" -G Ninja -DCMAKE_PREFIX_PATH="$folder/prefix"
cmake --build "$folder/build"

grep -F "$folder/prefix" <<<"$(ldd "$folder/build/minimalhost" | grep 'libScriptBridge\.so\.1 ')"
diff <("$folder/build/minimalhost") - <<<"49 classes, online"
