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

# The Debian architecture of the packaged program, read from its ELF header
# rather than asked of this machine, which may have built it for another.
program_architecture() {
    local header
    header=$(readelf -h "$root/usr/games/kubro")
    case $(sed -n 's/^ *Machine: *//p' <<<"$header") in
        *X86-64) echo amd64 ;;
        AArch64) echo arm64 ;;
        ARM) if grep -q 'hard-float ABI' <<<"$header"; then echo armhf; else echo armel; fi ;;
        *) echo "unknown" ;;
    esac
}

# The packages of the libraries the program links directly, asked of dpkg
# under both /lib and /usr/lib, whichever the files were registered under;
# "none-holds:NAME" for a library no package holds. Each is found where the
# dynamic loader of the program's architecture looks first (its multiarch
# folders, after the local ones), read off the file rather than run by ldd,
# which cannot load a program of another architecture.
library_packages() {
    local program=$root/usr/games/kubro soname folder found triplet
    local -a paths=()
    triplet=$(dpkg-architecture -a "$(program_architecture)" -q DEB_HOST_MULTIARCH 2>/dev/null)
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        found=
        for folder in "/usr/local/lib/$triplet" /usr/local/lib "/lib/$triplet" "/usr/lib/$triplet"; do
            if [ -e "$folder/$soname" ]; then
                found=$folder/$soname
                break
            fi
        done
        if [ -z "$found" ]; then
            echo "none-holds:$soname"
            continue
        fi
        paths+=("${found#/usr}")
    done
    [ ${#paths[@]} -gt 0 ] || return 0
    local held path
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
    expect Architecture "$(program_architecture)"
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
