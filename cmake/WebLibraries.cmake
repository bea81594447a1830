# The C libraries built for WebAssembly by scripts/web.sh into LL_WEB_PREFIX, as the targets
# the desktop build finds on the system. No shared libraries: everything is linked in.
set(LL_WEB_PREFIX "${CMAKE_BINARY_DIR}/prefix" CACHE PATH "Where scripts/web.sh built the libraries for the browser")
set(LL_ASSETS_DIR "/assets")

function(ll_web_archive target name)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${LL_WEB_PREFIX}/lib/lib${name}.a")
endfunction()
foreach(name z png16 freetype harfbuzz ogg vorbis SDL2)
  ll_web_archive(ll_web_${name} ${name})
endforeach()
set_target_properties(ll_web_png16 PROPERTIES INTERFACE_LINK_LIBRARIES ll_web_z)
set_target_properties(ll_web_freetype PROPERTIES INTERFACE_LINK_LIBRARIES "ll_web_png16;ll_web_z")
set_target_properties(ll_web_vorbis PROPERTIES INTERFACE_LINK_LIBRARIES ll_web_ogg)
set_target_properties(ll_web_SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LL_WEB_PREFIX}/include/SDL2")

ll_web_archive(SQLite::SQLite3 sqlite3)
set_target_properties(SQLite::SQLite3 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LL_WEB_PREFIX}/include")
ll_web_archive(box2d::box2d box2d)
set_target_properties(box2d::box2d PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LL_WEB_PREFIX}/include")
# SDL with its text library, as pkg-config names them for the desktop.
ll_web_archive(PkgConfig::SDL2 SDL2_ttf)
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES "ll_web_SDL2;ll_web_harfbuzz;ll_web_freetype"
  INTERFACE_INCLUDE_DIRECTORIES "${LL_WEB_PREFIX}/include/SDL2")
# The mixer and the picture library, which the desktop loads on first use.
add_library(ll_web_late_libraries INTERFACE)
target_link_libraries(ll_web_late_libraries INTERFACE "${LL_WEB_PREFIX}/lib/libSDL2_mixer.a"
  "${LL_WEB_PREFIX}/lib/libSDL2_image.a" ll_web_vorbis ll_web_png16 ll_web_SDL2)

# The JSON library is headers only: its own folder, without the rest of the system's headers.
set(nlohmann_root "${CMAKE_BINARY_DIR}/nlohmann-include")
if(NOT EXISTS "${nlohmann_root}/nlohmann")
  file(MAKE_DIRECTORY "${nlohmann_root}")
  file(CREATE_LINK /usr/include/nlohmann "${nlohmann_root}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${nlohmann_root}")

# The renderer's four-pixel blends run on the browser's 128-bit vectors, as they do on SSE2.
add_compile_options(-msimd128 -msse2)
add_link_options(-msimd128)
# The game throws and catches its errors (a damaged store, a missing file): the browser build keeps exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The standard headers the browser's library lacks under their C++20 names.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
