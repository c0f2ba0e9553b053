#!/usr/bin/env bash
# Makes the Debian package of a build tree and checks it as apt, Debian's
# tools and a desktop would see it.
#   check-package.sh make DIR BUILD_DIR    make it into DIR, unpacked in DIR/root
#   check-package.sh CHECK DIR [ARG]       one check of the package in DIR:
#     contents LIST    its files, their modes and owners are those in LIST,
#                      each icon of the theme an image of its own size
#     control VERSION  its control fields; Depends names the fonts, the
#                      toolkit's Wayland platform and the package of every
#                      library the program links
#     versions VERSION the changelog, the AppStream release and the manual
#                      page name the package's version
#     lintian          lintian finds no error and no warning
#     desktop          the desktop entry is valid and names what the package holds
#     appstream        the AppStream metadata is valid, with the entry beside it
set -euo pipefail
check=$1
dir=$2
root=$dir/root
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

if [ "$check" = make ]; then
    rm -rf "$dir"
    "$(dirname "$0")/../../tools/make-deb" "$3" "$dir" >/dev/null
    dpkg-deb -x "$dir"/kubro_*.deb "$root"
    exit 0
fi
deb=$(ls "$dir"/kubro_*.deb)

# The packages of the libraries the program links directly, asked of dpkg
# under both /lib and /usr/lib, whichever the files were registered under;
# "none-holds:PATH" for a library no package holds.
library_packages() {
    local program=$root/usr/games/kubro soname path
    local -a paths=()
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The dynamic loader has no "=>"; it comes with the C library.
        path=$(ldd "$program" | awk -v so="$soname" '$1 == so && $2 == "=>" { print $3 }')
        [ -n "$path" ] && paths+=("${path#/usr}")
    done
    local held
    held=$(dpkg-query -S "${paths[@]}" "${paths[@]/#//usr}" 2>/dev/null || true)
    for path in "${paths[@]}"; do
        awk -v p="$path" '$2 == p || $2 == "/usr" p { sub(/:.*/, "", $1); print $1; found = 1; exit }
                          END { if (!found) print "none-holds:" p }' <<<"$held"
    done
}

case $check in
contents)
    diff -u "$3" <(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }') || fail "the package's files differ from $3"
    for icon in "$root"/usr/share/icons/hicolor/*/apps/kubro.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        file -b "$icon" | grep -q "^PNG image data, ${size%x*} x ${size#*x}," \
            || fail "${icon#"$root"} is $(file -b "$icon")"
    done
    ;;
control)
    field() { dpkg-deb -f "$deb" "$1"; }
    expect() { [ "$(field "$1")" = "$2" ] || fail "$1 is \"$(field "$1")\", not \"$2\""; }
    expect Package kubro
    expect Version "$3"
    expect Architecture "$(dpkg --print-architecture)"
    expect Section games
    expect Priority optional
    address='^[^<]+ <[^@>]+@[^>]+>$'
    [[ $(field Maintainer) =~ $address ]] || fail "Maintainer is \"$(field Maintainer)\""
    [[ $(field Installed-Size) =~ ^[0-9]+$ ]] || fail "Installed-Size is \"$(field Installed-Size)\""
    [ -n "$(field Description)" ] || fail "no Description"
    # The names alone, without their versions.
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
    packages=$(library_packages)
    [ -n "$packages" ] || fail "found no library the program links"
    for package in fonts-sil-andika fonts-dejavu-core qt6-wayland $packages; do
        case $package in none-holds:*)
            fail "no Debian package holds ${package#none-holds:}"
            continue
            ;;
        esac
        grep -qxF "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
    done
    ;;
versions)
    zcat "$root/usr/share/doc/kubro/changelog.gz" >"$dir/changelog"
    changelog=$(dpkg-parsechangelog -l "$dir/changelog" -S Version)
    [ "$changelog" = "$3" ] || fail "the changelog's last entry is $changelog, not $3"
    release=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml | cut -d'"' -f2)
    [ "$release" = "$3" ] || fail "the AppStream metadata's last release is $release, not $3"
    zcat "$root/usr/share/man/man6/kubro.6.gz" | grep -q "^\.TH KUBRO 6 [^ ]* \"Кубро $3\"" \
        || fail "the manual page's title line does not name $3"
    ;;
lintian)
    lintian --fail-on error,warning --display-info "$deb" || fail "lintian"
    ;;
desktop)
    entry=$root/usr/share/applications/kubro.desktop
    said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
    [ -z "$said" ] || fail "desktop-file-validate: $said"
    key() { sed -n "s/^$1=//p" "$entry"; }
    [ "$(key Name)" = "Кубро" ] || fail "Name is \"$(key Name)\""
    [ "$(key Comment)" = "Супер игруха" ] || fail "Comment is \"$(key Comment)\""
    [ "$(key Categories)" = "Game;LogicGame;" ] || fail "Categories is \"$(key Categories)\""
    # The command and the icon are the package's own, found the way a
    # desktop finds them: the program on the PATH of /usr/games, the icon in
    # the hicolor theme.
    [ -x "$root/usr/games/$(key Exec)" ] || fail "Exec=$(key Exec) is not a program in /usr/games"
    icons=("$root"/usr/share/icons/hicolor/*/apps/"$(key Icon)".png)
    [ -f "${icons[0]}" ] || fail "Icon=$(key Icon) is not in the hicolor theme"
    ;;
appstream)
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
    ;;
*)
    echo "usage: $0 make DIR BUILD_DIR | contents|control|versions|lintian|desktop|appstream DIR [ARG]" >&2
    exit 2
    ;;
esac
exit $status
