# Sourced by the other scripts: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qtbase5-dev qtdeclarative5-dev libboost-dev libspdlog-dev libfmt-dev
    libtbb-dev libgtest-dev libbenchmark-dev time)

require_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Packages can only be installed on Debian. Install your system's equivalents of: $*" >&2
        echo "Then build with: cmake --preset release && cmake --build --preset release" >&2
        exit 1
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Ask an administrator to install: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
}

# build PRESET [TARGET]. Reports on stderr, so that stdout is left to what is run afterwards.
build() {
    require_packages "${build_packages[@]}"
    (
        cd "$root"
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
        cmake --build --preset "$1" --target "${2:-all}"
    ) >&2
}
