#!/usr/bin/env bash
# The package as apt would see it: its control fields, the files it puts on the workstation,
# each valid for the desktop tool that reads it, and a program free of the build tree's paths.
# Usage: check-contents.sh PACKAGE.deb VERSION
set -euo pipefail
deb="$1"
version="$2"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kado ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
for name in Maintainer Section Description; do
    [ -n "$(field "$name")" ] || fail "$name is empty"
done

# What the program links and what it opens at run time; development packages never. A library
# package is named by its prefix: its name carries the library's version.
depends="$(field Depends)"
echo "Depends: $depends"
names=" $(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | tr '\n' ' ')"
for wanted in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libzint libqpdf libpoppler-qt6 libzbar0 libx11-6 libxkbfile1 qt6-translations-l10n \
    qt6-image-formats-plugins fonts-wine fonts-liberation \
    fonts-dejavu-core fonts-dejavu-extra; do
    [[ "$names" == *" $wanted"* ]] || fail "Depends lacks $wanted"
done
[[ "$names" == *"-dev "* ]] && fail "Depends names a development package"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
files=(
    usr/bin/kado
    usr/bin/kado-intake
    usr/share/applications/org.example.Kado.desktop
    usr/share/metainfo/org.example.Kado.metainfo.xml
    usr/share/doc/kado/copyright
    usr/share/doc/kado/changelog.gz
    usr/share/man/man1/kado.1.gz
    usr/share/man/man1/kado-intake.1.gz
)
for size in 16 22 24 32 48 64 128; do
    files+=("usr/share/icons/hicolor/${size}x${size}/apps/org.example.Kado.png")
done
for file in "${files[@]}"; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
[ -x "$root/usr/bin/kado" ] || fail "/usr/bin/kado is not executable"

# An icon must be as large as the folder that holds it says: the icon theme trusts the folder.
for icon in "$root"/usr/share/icons/hicolor/*/apps/org.example.Kado.png; do
    folder="$(basename "$(dirname "$(dirname "$icon")")")"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "${width}x${height}" = "$folder" ] || fail "$folder icon is ${width}x${height}"
done

desktop-file-validate "$root/usr/share/applications/org.example.Kado.desktop" \
    || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Kado.metainfo.xml" \
    || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.Kado.metainfo.xml" \
    || fail "the AppStream release is not $version"

# A search path into the build tree would make the program work only beside its build.
readelf -d "$root/usr/bin/kado" | grep -Eq 'RPATH|RUNPATH' && fail "kado carries a library search path"

[ "$failures" -eq 0 ]
