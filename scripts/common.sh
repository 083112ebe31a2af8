# Shared by scripts/run, scripts/test and scripts/package: installs what a fresh Debian 12
# machine lacks and builds the project. Source it; do not run it.

KADO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KADO_PACKAGES=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libx11-dev libxkbfile-dev libxcb1-dev
    libgtest-dev libbenchmark-dev
    pkg-config libzint-dev libqpdf-dev libcups2-dev
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-wine
    libzbar-dev zbar-tools poppler-utils qpdf libpoppler-qt6-dev qt6-image-formats-plugins
    cups cups-client printer-driver-cups-pdf
    xvfb xauth x11-xkb-utils openbox weston qt6-wayland
    dbus-daemon at-spi2-core python3-pyatspi imagemagick
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    clang libclang-rt-14-dev clang-format
    dpkg-dev file lintian desktop-file-utils appstream xdotool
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

# kado_build PRESET [TARGET...]: configures and builds one of the presets of CMakePresets.json
# in build/PRESET, all its targets or only those named.
kado_build() {
    local preset="$1"
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --preset "$preset" -S "$KADO_ROOT" >/dev/null
    cmake --build --preset "$preset" -j"$(nproc)" "${targets[@]}"
}
