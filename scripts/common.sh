# Shared by scripts/run and scripts/test: installs what a fresh Debian 12 machine lacks and
# builds the project. Source it; do not run it.

KADO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KADO_PACKAGES=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libx11-dev libxkbfile-dev libxcb1-dev
    libgtest-dev libbenchmark-dev
    pkg-config libzint-dev libqpdf-dev
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-wine
    zbar-tools poppler-utils
    xvfb xauth x11-xkb-utils
    clang libclang-rt-14-dev
)

kado_install_packages() {
    local missing=()
    local pkg
    for pkg in "${KADO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# kado_build DIR [cmake options...] [--target TARGET]
kado_build() {
    local dir="$1"
    shift
    local options=() targets=()
    while [ $# -gt 0 ]; do
        if [ "$1" = "--target" ]; then
            targets+=(--target "$2")
            shift 2
        else
            options+=("$1")
            shift
        fi
    done
    cmake -S "$KADO_ROOT" -B "$KADO_ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    cmake --build "$KADO_ROOT/$dir" -j"$(nproc)" "${targets[@]}"
}
