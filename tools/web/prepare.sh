#!/usr/bin/env bash
# Prepares the browser build: installs Debian's Emscripten, fetches Debian's source packages of
# SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, Box2D and nlohmann-json, and builds them as static
# libraries into build/web-prefix, which the `web` CMake preset builds against.
# Run from anywhere; it needs root (or sudo) for apt-get. Run it again at any time: finished
# libraries are kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="$root/build/web-prefix"
sources="$root/build/web-sources"
work="$root/build/web-deps"
jobs="${WEB_JOBS:-4}"

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The emscripten package (3.1.6 on Debian 12), node's acorn for its optimiser, dpkg-dev to
# unpack source packages, fonttools (pyftsubset) to cut the fonts down to the letters the
# game uses, sox (its base formats read and write Ogg Vorbis) for the page's lighter sounds,
# and chromium for tools/web/play_in_browser.py.
if ! command -v emcc >/dev/null || [ ! -d /usr/share/nodejs/acorn ] ||
  ! command -v dpkg-source >/dev/null || ! command -v pyftsubset >/dev/null ||
  ! command -v sox >/dev/null || ! command -v chromium >/dev/null; then
  sudo_if_needed apt-get update -q
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -q emscripten node-acorn \
    dpkg-dev fonttools sox libsox-fmt-base chromium
fi

# apt-get source needs deb-src entries.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "adding a deb-src entry for bookworm"
  sudo_if_needed tee /etc/apt/sources.list.d/minimart-web-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  sudo_if_needed apt-get update -q
fi

export NODE_PATH=/usr/share/nodejs
mkdir -p "$sources" "$work" "$prefix"

# The unpacked folder of one source package (fetched once).
source_dir() {
  local package=$1
  local found
  found=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1)
  if [ -z "$found" ]; then
    (cd "$sources" && apt-get source -q "$package" >/dev/null)
    found=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1)
  fi
  echo "$found"
}

# Configures, builds and installs one library with emcmake unless it is already in the prefix.
build_library() {
  local name=$1 package=$2 marker=$3
  shift 3
  if [ -e "$prefix/$marker" ]; then
    echo "$name: already built"
    return
  fi
  local src
  src=$(source_dir "$package")
  echo "$name: building from $(basename "$src")"
  # A configure cut short leaves wrong answers in the cache: start each unfinished one afresh.
  rm -rf "${work:?}/$name"
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >"$work/$name.install.log"
}

build_library SDL2 libsdl2 lib/libSDL2.a \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
  -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
build_library freetype freetype lib/libfreetype.a \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build_library SDL2_ttf libsdl2-ttf lib/libSDL2_ttf.a \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_library SDL2_image libsdl2-image lib/libSDL2_image.a \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_library SDL2_mixer libsdl2-mixer lib/libSDL2_mixer.a \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
build_library box2d box2d lib/libbox2d.a \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# Header-only, but the cross build looks for packages in the prefix alone.
build_library nlohmann_json nlohmann-json3 share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake \
  -DJSON_BuildTests=OFF -DJSON_Install=ON

echo "libraries ready in $prefix; now: cmake --preset web && cmake --build --preset web"
