#!/usr/bin/env bash
# Installs the packages the build and the tests need, when any is missing. Safe to run again.
set -euo pipefail
PKGS=(cmake ninja-build g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev
      binutils-mingw-w64-i686 libz-mingw-w64-dev googletest wine wine32:i386 wine64 fonts-wine
      fonts-liberation xvfb xauth x11-apps imagemagick python3 python3-ephem python3-pil pngcheck
      python3-vobject libpng-dev locales cups printer-driver-cups-pdf libcups2:i386 poppler-utils
      python3-fonttools python3-lxml wkhtmltopdf libchm-bin)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$' && return 0
  $SUDO sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
}
if [ ${#missing[@]} -eq 0 ]; then ensure_locale; exit 0; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_locale
