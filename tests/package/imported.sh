#!/usr/bin/env bash
# Configures the project without Qt Qml, and with imported targets in place of host/. The libraries in the build given
# as the argument play the real host.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp -r "$project"/{CMakeLists.txt,cmake,src} "$folder"
mkdir "$folder/host"
cat >"$folder/host/CMakeLists.txt" <<END
foreach(name basekit nodeworks pulsekit topokit qelcore)
    add_library(\${name} SHARED IMPORTED GLOBAL)
    set_target_properties(\${name} PROPERTIES IMPORTED_LOCATION "$1/lib/lib\${name}.so")
    target_include_directories(\${name} INTERFACE "$project/host")
endforeach()
target_link_libraries(qelcore INTERFACE basekit pulsekit topokit spdlog::spdlog fmt::fmt TBB::tbbmalloc)
END

cmake -S "$folder" -B "$folder/build" -G Ninja -DSCRIPTBRIDGE_TESTS=OFF --no-warn-unused-cli \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt5Qml=ON
