#!/usr/bin/env bash
# Builds the game for the browser into build-web/: installs the compiler and the browser when
# missing, fetches the C libraries' Debian sources once, builds them for WebAssembly once, then the
# game, and prints the command that serves the page on this machine.
#   scripts/web.sh
# BUILD_WEB=DIR builds elsewhere; JOBS=N limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${BUILD_WEB:-$root/build-web}
jobs=${JOBS:-$(nproc)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
deps=$out/deps            # Debian's sources and their unpacked trees
prefix=$out/prefix        # the libraries built for wasm, headers and archives
mkdir -p "$deps" "$prefix/lib" "$prefix/include"

# --- the toolchain ---------------------------------------------------------------------------------
packages=(emscripten node-acorn chromium dpkg-dev cmake python3 xz-utils tcl nlohmann-json3-dev
  fonts-noto-core fonts-noto-color-emoji fonttools imagemagick)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The compiler's JavaScript optimiser needs Debian's acorn module.
acorn=$(dpkg -L node-acorn | grep -m1 '/acorn$')
export NODE_PATH=$(dirname "$acorn")${NODE_PATH:+:$NODE_PATH}

# --- Debian's sources, fetched once through a private apt configuration ------------------------------
sources=(libsdl2 libsdl2-ttf freetype libpng1.6 zlib libsdl2-image libsdl2-mixer libogg libvorbis sqlite3 box2d harfbuzz)
if [ ! -f "$deps/.fetched" ]; then
  apt=$deps/apt
  mkdir -p "$apt/lists/partial"
  # The same archive, suite and component as the system's own Debian entry, for sources.
  uri=http://deb.debian.org/debian
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat > "$apt/src.sources" <<EOF
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  aptopts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt" -o Dir::State::Lists="$apt/lists")
  apt-get "${aptopts[@]}" update -qq
  (cd "$deps" && apt-get "${aptopts[@]}" source -qq --download-only "${sources[@]}")
  touch "$deps/.fetched"
fi

# Unpacks a source package once, with Debian's patches applied; echoes the folder.
unpack() {
  local name=$1
  if [ ! -d "$deps/src-$name" ]; then
    dpkg-source -x --no-check "$(ls "$deps"/"${name}"_*.dsc | head -1)" "$deps/src-$name" > /dev/null
  fi
  echo "$deps/src-$name"
}

flags=(-O2)
# Compiles C sources with the web compiler into one archive in the prefix.
archive() {
  local name=$1; shift
  local objects=$deps/obj-$name
  rm -rf "$objects"; mkdir -p "$objects"
  local cflags=() files=() i=0
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cflags+=("$1"); shift; done
  shift
  for file in "$@"; do
    i=$((i + 1))
    echo "emcc ${flags[*]} ${cflags[*]} -c $file -o $objects/$i.o"
  done | xargs -P "$jobs" -I{} sh -c '{}'
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

# Builds one library unless its archive is already there.
have() { [ -f "$prefix/lib/lib$1.a" ]; }

emcmake_build() {
  local source=$1 build=$2; shift 2
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$build.log" 2>&1 || { cat "$build.log"; exit 1; }
  cmake --build "$build" -j "$jobs" >> "$build.log" 2>&1 || { tail -40 "$build.log"; exit 1; }
  cmake --install "$build" >> "$build.log" 2>&1 || { tail -40 "$build.log"; exit 1; }
}

libraries_start=$SECONDS
if ! have SDL2; then
  echo "Building SDL2 for the browser"
  src=$(unpack libsdl2)
  # The window's pixels are the canvas's own, at the screen's density, as the desktop's are on a
  # high-density display: SDL would make them the page's units and leave the canvas three-quarters blank.
  sed -i 's/^    SDL_GetWindowSize(window, &w, &h);$/    SDL_GetWindowSizeInPixels(window, \&w, \&h);/' \
    "$src/src/video/emscripten/SDL_emscriptenframebuffer.c"
  sed -i 's/^    return SDL_CreateRGBSurfaceFrom(pixels, window->w, window->h, bpp, pitch, Rmask, Gmask, Bmask, Amask);$/    int w, h;\n    SDL_GetWindowSizeInPixels(window, \&w, \&h);\n    return SDL_CreateRGBSurfaceFrom(pixels, w, h, bpp, pitch, Rmask, Gmask, Bmask, Amask);/' \
    "$src/src/video/SDL_video.c"
  grep -q 'SDL_GetWindowSizeInPixels(window, &w, &h);' "$src/src/video/emscripten/SDL_emscriptenframebuffer.c"
  grep -q 'return SDL_CreateRGBSurfaceFrom(pixels, w, h,' "$src/src/video/SDL_video.c"
  emcmake_build "$src" "$deps/build-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
fi
if ! have z; then
  echo "Building zlib"
  src=$(unpack zlib)
  archive z -- "$src"/{adler32,compress,crc32,deflate,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  cp "$src"/zlib.h "$src"/zconf.h "$prefix/include/"
fi
if ! have png16; then
  echo "Building libpng"
  src=$(unpack libpng1.6)
  cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
  archive png16 -I"$prefix/include" -DPNG_ARM_NEON_OPT=0 -- \
    "$src"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
  cp "$src"/png.h "$src"/pngconf.h "$src"/pnglibconf.h "$prefix/include/"
fi
if ! have freetype; then
  echo "Building FreeType"
  # PNG for the colour emoji font's glyphs; zlib for its packed tables.
  emcmake_build "$(unpack freetype)" "$deps/build-freetype" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
fi
if ! have harfbuzz; then
  echo "Building HarfBuzz"
  # Shapes emoji sequences (a symbol and its colour selector, joined families) into one picture, as
  # the desktop's text library does.
  src=$(unpack harfbuzz)
  archive harfbuzz -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT=1 -I"$prefix/include/freetype2" -- \
    "$src/src/harfbuzz.cc"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$src"/src/hb*.h "$prefix/include/harfbuzz/"
fi
sdl_include=$prefix/include/SDL2
if ! have SDL2_ttf; then
  echo "Building SDL2_ttf"
  src=$(unpack libsdl2-ttf)
  archive SDL2_ttf -I"$sdl_include" -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" -DTTF_USE_HARFBUZZ=1 -- \
    "$src/SDL_ttf.c"
  cp "$src/SDL_ttf.h" "$sdl_include/"
fi
if ! have SDL2_image; then
  echo "Building SDL2_image"
  src=$(unpack libsdl2-image)
  # PNG only: the game's pictures are PNG, and the screenshot writes PNG.
  archive SDL2_image -I"$sdl_include" -I"$prefix/include" -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1 -DSDL_IMAGE_USE_COMMON_BACKEND -- \
    $(ls "$src"/IMG*.c | grep -v IMG_WIC.c)  # the other formats compile to answers that they are not there
  cp "$src/SDL_image.h" "$sdl_include/"
fi
if ! have ogg; then
  echo "Building libogg and libvorbis"
  src=$(unpack libogg)
  sed -e 's/@INCLUDE_INTTYPES_H@/1/;s/@INCLUDE_STDINT_H@/1/;s/@INCLUDE_SYS_TYPES_H@/1/' \
      -e 's/@SIZE16@/int16_t/;s/@USIZE16@/uint16_t/;s/@SIZE32@/int32_t/;s/@USIZE32@/uint32_t/;s/@SIZE64@/int64_t/;s/@USIZE64@/uint64_t/' \
      "$src/include/ogg/config_types.h.in" > "$src/include/ogg/config_types.h"
  archive ogg -I"$src/include" -- "$src"/src/{bitwise,framing}.c
  mkdir -p "$prefix/include/ogg"
  cp "$src"/include/ogg/{ogg,os_types,config_types}.h "$prefix/include/ogg/"
  src=$(unpack libvorbis)
  archive vorbis -I"$src/include" -I"$src/lib" -I"$prefix/include" -- \
    "$src"/lib/{mdct,smallft,block,envelope,window,lsp,lpc,analysis,synthesis,psy,info,floor1,floor0,res0,mapping0,registry,codebook,sharedbook,lookup,bitrate,vorbisfile}.c
  mkdir -p "$prefix/include/vorbis"
  cp "$src"/include/vorbis/{codec,vorbisfile}.h "$prefix/include/vorbis/"
fi
if ! have SDL2_mixer; then
  echo "Building SDL2_mixer"
  src=$(unpack libsdl2-mixer)
  # WAVE for the game's sounds, Ogg Vorbis for longer music.
  archive SDL2_mixer -I"$sdl_include" -I"$prefix/include" -I"$src/include" -I"$src/src" -I"$src/src/codecs" \
    -DMUSIC_WAV -DMUSIC_OGG -- \
    "$src"/src/{effect_position,effect_stereoreverse,effects_internal,mixer,music,utils}.c \
    "$src"/src/codecs/{load_aiff,load_voc,music_wav,music_ogg,mp3utils}.c
  cp "$src/include/SDL_mixer.h" "$sdl_include/"
fi
if ! have sqlite3; then
  echo "Building SQLite"
  src=$(unpack sqlite3)
  # The one-file form of the library is made from the source tree by its own tools, with the host's compiler.
  if [ ! -f "$deps/sqlite-amalgamation/sqlite3.c" ]; then
    mkdir -p "$deps/sqlite-amalgamation"
    (cd "$deps/sqlite-amalgamation" && "$src/configure" --disable-tcl > configure.log 2>&1 && make sqlite3.c > make.log 2>&1) \
      || { tail -20 "$deps/sqlite-amalgamation/"*.log; exit 1; }
  fi
  # One thread, no shared libraries to load, no memory-mapped I/O on the in-memory file system.
  archive sqlite3 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -- \
    "$deps/sqlite-amalgamation/sqlite3.c"
  cp "$deps/sqlite-amalgamation/sqlite3.h" "$deps/sqlite-amalgamation/sqlite3ext.h" "$prefix/include/"
fi
if ! have box2d; then
  echo "Building Box2D"
  emcmake_build "$(unpack box2d)" "$deps/build-box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
fi
echo "Libraries ready ($((SECONDS - libraries_start)) s)"

# --- the game ----------------------------------------------------------------------------------------
fonts=/usr/share/fonts/truetype/noto
# The colour emoji font is cut to the symbols the game's texts and code use: the whole one would be
# most of the page's download.
emoji=$out/fonts/NotoColorEmoji.ttf
mkdir -p "$out/fonts"
python3 - "$out/fonts/emoji.txt" <<'PY'
import pathlib, sys
# Pictures named "emoji:..." may be any symbol; the font keeps those of them it has.
def emoji(cp):
    return cp >= 0x2000 or cp in (0xA9, 0xAE)
found = set()
for folder, pattern in (("assets/data", "*.json"), ("src", "*.cpp"), ("src", "*.h"), ("app", "*.cpp")):
    for file in pathlib.Path(folder).rglob(pattern):
        found.update(c for c in file.read_text(encoding="utf-8", errors="ignore") if emoji(ord(c)))
pathlib.Path(sys.argv[1]).write_text("".join(sorted(found)), encoding="utf-8")
PY
if [ ! -f "$emoji" ] || [ "$out/fonts/emoji.txt" -nt "$emoji" ]; then
  pyftsubset "$fonts/NotoColorEmoji.ttf" --text-file="$out/fonts/emoji.txt" --layout-features='*' \
    --output-file="$emoji" 2> /dev/null
fi
page_fonts="$fonts/NotoSans-Regular.ttf@$fonts/NotoSans-Regular.ttf;$fonts/NotoSans-Bold.ttf@$fonts/NotoSans-Bold.ttf"
page_fonts="$page_fonts;$emoji@$fonts/NotoColorEmoji.ttf"

game_start=$SECONDS
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DLL_BUILD_TESTS=OFF -DLL_BUILD_BENCH=OFF \
  -DLL_WARNINGS_AS_ERRORS=ON -DLL_WEB_PREFIX="$prefix" -DLL_WEB_FONTS="$page_fonts" > "$out/configure.log" 2>&1 || { cat "$out/configure.log"; exit 1; }
cmake --build "$out" -j "$jobs" --target lifeladder frametimes > "$out/build.log" 2>&1 || { grep -vE '^\[ *[0-9]+%\]' "$out/build.log"; exit 1; }
convert "$root/assets/art/ui/logo.png" -resize 192x192 "$out/page/icon-192.png"
echo "Game built ($((SECONDS - game_start)) s): $out/page"
echo "Serve it with:  python3 -m http.server 8080 --bind 127.0.0.1 --directory $out/page"
echo "then open http://127.0.0.1:8080/ (README: playing it on a phone)."
