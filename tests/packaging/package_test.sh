#!/usr/bin/env bash
# Makes the Debian package of the build in $1, unpacks it into a throw-away
# root and runs the installed programs there; $2 is the system site.
set -euo pipefail
build=$1 system_site=$2
work=$(mktemp -d "$build/package-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/navirko_*.deb)
dpkg-deb --info "$deb" >"$work/info"
grep -q '^ Depends:.*libqt6widgets6' "$work/info" || fail "no library dependencies: $(cat "$work/info")"
grep -q '^ Depends:.*qt6-qpa-plugins' "$work/info" || fail "no window system plugins dependency"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -q '^./postinst$' || fail "no postinst"

root=$work/root
dpkg -x "$deb" "$root"
for file in usr/bin/kurnav usr/bin/firmnav usr/bin/guncelnav usr/bin/navsql usr/bin/navirko usr/lib/navirko/unrar \
    usr/share/applications/navirko-kurnav.desktop usr/share/applications/navirko-firmnav.desktop \
    usr/share/applications/navirko-guncelnav.desktop usr/share/icons/hicolor/scalable/apps/navirko-kurnav.svg \
    usr/share/man/man1/navsql.1.gz usr/share/man/man1/navirko.1.gz lib/systemd/system/navsql-serve.service \
    usr/share/doc/navirko/copyright; do
    [ -e "$root/$file" ] || fail "$file is not in the package"
done
[ ! -e "$root/usr/bin/unrar" ] || fail "unrar clashes with the system's"
grep -q '^Name=NAVIRKO Veritabanı Kurulumu$' "$root/usr/share/applications/navirko-kurnav.desktop" || fail "KurNav's menu name"
zcat "$root/usr/share/man/man1/navirko.1.gz" | grep -q "navirko install" || fail "navirko's man page"

# Installed, the programs find the system site unless told otherwise.
unset NAVIRKO_SITE
"$root/usr/bin/navirko" --help >"$work/help"
grep -q "^This run's site folder: $system_site\$" "$work/help" || fail "navirko --help: $(cat "$work/help")"

site=$work/site
mkdir "$site"
"$root/usr/bin/navsql" -S "embedded:$site/data" -Q "select 1 as one" >"$work/select" || fail "navsql: $(cat "$work/select")"
printf 'one\n1\n(1 row affected)\n' | diff - "$work/select" || fail "navsql's answer"
NAVIRKO_SITE=$site "$root/usr/bin/navirko" install --server embedded --user sa --password "" >"$work/install" 2>&1 \
    || fail "navirko install: $(cat "$work/install")"
grep -qi '^ServerAdi=embedded' "$site/Navirko.ini" || fail "Navirko.ini: $(cat "$site/Navirko.ini")"
NAVIRKO_SITE=$site "$root/usr/bin/navsql" -S embedded -Q "select count(*) from sysdatabases where name <> 'master'" -h -1 \
    >"$work/databases"
[ "$(head -1 "$work/databases")" -ge 1 ] || fail "no registry database in the site: $(cat "$work/databases")"
echo "package $(basename "$deb") works from $root"
