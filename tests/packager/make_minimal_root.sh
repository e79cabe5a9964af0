#!/usr/bin/env bash
# Makes the minimal Debian 12 root in which a package must play: debootstrap's minbase and only
# the libraries every Linux desktop has (the C library and its companions, the X11 and Wayland
# client libraries, OpenGL, fontconfig and freetype, ALSA). No fonts, no Qt, no media libraries.
# Usage: make_minimal_root.sh ROOT. Exit 0 when ROOT is ready (made now or before), 77 when the
# Debian archive cannot be reached or debootstrap cannot run here, 1 on any other failure.
set -uo pipefail
root=$1
mirror=${MOBI_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ -f "$root/.complete" ] && exit 0
command -v debootstrap >/dev/null || { echo "debootstrap is not installed"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "debootstrap needs root"; exit 77; }
if ! timeout 20 debootstrap --version >/dev/null 2>&1 ||
   ! timeout 20 bash -c "exec 3<>/dev/tcp/$(echo "$mirror" | sed -E 's#^[a-z]+://([^/:]+).*#\1#')/80" 2>/dev/null; then
  echo "the Debian archive $mirror cannot be reached"
  exit 77
fi
desktop=libx11-6,libx11-xcb1,libxcb1,libxext6,libxrender1,libxfixes3,libxi6,libxrandr2,libxcursor1,libxinerama1,libxkbcommon0,libxkbcommon-x11-0,libxcb-render0,libxcb-shm0,libxcb-xfixes0,libxcb-randr0,libxcb-shape0,libxcb-sync1,libxcb-xkb1,libxcb-glx0,libxcb-present0,libxcb-dri2-0,libxcb-dri3-0,libxcb-xinput0,libwayland-client0,libwayland-cursor0,libwayland-egl1,libgl1,libegl1,libopengl0,libgles2,libgbm1,libdrm2,libfontconfig1,libfreetype6,libasound2
rm -rf "$root.part"
mkdir -p "$(dirname "$root")"
if ! debootstrap --variant=minbase --include="$desktop" bookworm "$root.part" "$mirror" \
    >"$root.log" 2>&1; then
  if grep -qiE 'Failed getting release file|Temporary failure|Could not resolve|unable to fetch' "$root.log"; then
    echo "the Debian archive $mirror cannot be reached (see $root.log)"
    exit 77
  fi
  echo "debootstrap failed (see $root.log)"
  exit 1
fi
rm -rf "$root"
mv "$root.part" "$root"
touch "$root/.complete"
