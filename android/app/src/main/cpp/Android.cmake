# The phone's native library "main" (loaded by SDL2's activity), included from the root CMakeLists.txt when
# the Android NDK builds it. The libraries come from the pinned source releases that Gradle fetched and
# checked (android/third_party.txt), under the target names the engine links on the desktop.
set(tp ${SOLITAIRE_THIRD_PARTY_DIR})
if(NOT tp OR NOT EXISTS ${tp}/SDL2/CMakeLists.txt)
  message(FATAL_ERROR "SOLITAIRE_THIRD_PARTY_DIR has no pinned sources; build through Gradle (android/README.md)")
endif()
find_package(JNI REQUIRED)  # the NDK's jni.h
# Every static library here ends up in a shared one (libmain.so, SDL2's libraries).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
find_package(Threads REQUIRED)

# Third-party code is built without the game's warnings-as-errors.
get_property(solitaire_options DIRECTORY PROPERTY COMPILE_OPTIONS)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "")
set(BUILD_SHARED_LIBS OFF)
# Sets the release's options to one value: only what the game uses is built, nothing is looked for.
function(solitaire_set value)
  foreach(option ${ARGN})
    set(${option} ${value} CACHE BOOL "" FORCE)
  endforeach()
endfunction()

solitaire_set(ON SDL_SHARED)  # SDL2's activity loads libSDL2.so by name
solitaire_set(OFF SDL_STATIC SDL_TEST)
add_subdirectory(${tp}/SDL2 third_party/SDL2 EXCLUDE_FROM_ALL)

# Pictures: PNG (and JPEG) through the bundled stb decoder.
solitaire_set(ON SDL2IMAGE_BACKEND_STB SDL2IMAGE_PNG SDL2IMAGE_JPG)
solitaire_set(OFF SDL2IMAGE_VENDORED SDL2IMAGE_SAMPLES SDL2IMAGE_AVIF SDL2IMAGE_JXL SDL2IMAGE_TIF SDL2IMAGE_WEBP)
add_subdirectory(${tp}/SDL2_image third_party/SDL2_image EXCLUDE_FROM_ALL)

# Text: FreeType from its own release, which SDL2_ttf finds as Freetype::Freetype.
solitaire_set(ON FT_DISABLE_HARFBUZZ FT_DISABLE_BZIP2 FT_DISABLE_PNG FT_DISABLE_BROTLI FT_DISABLE_ZLIB)
add_subdirectory(${tp}/freetype third_party/freetype EXCLUDE_FROM_ALL)
add_library(Freetype::Freetype ALIAS freetype)
set(FREETYPE_INCLUDE_DIR_ft2build ${tp}/freetype/include CACHE PATH "" FORCE)
set(FREETYPE_INCLUDE_DIR_freetype2 ${tp}/freetype/include CACHE PATH "" FORCE)
set(FREETYPE_LIBRARY freetype CACHE STRING "" FORCE)
solitaire_set(OFF SDL2TTF_VENDORED SDL2TTF_HARFBUZZ SDL2TTF_SAMPLES)
add_subdirectory(${tp}/SDL2_ttf third_party/SDL2_ttf EXCLUDE_FROM_ALL)

# Sound: the game's sounds are .mp3 (minimp3, bundled); no other codec.
solitaire_set(ON SDL2MIXER_MP3 SDL2MIXER_MP3_MINIMP3)
solitaire_set(OFF SDL2MIXER_VENDORED SDL2MIXER_SAMPLES SDL2MIXER_MP3_MPG123 SDL2MIXER_OPUS SDL2MIXER_FLAC SDL2MIXER_MOD
  SDL2MIXER_MIDI SDL2MIXER_WAVPACK SDL2MIXER_GME SDL2MIXER_CMD)
add_subdirectory(${tp}/SDL2_mixer third_party/SDL2_mixer EXCLUDE_FROM_ALL)

add_library(solitaire_sqlite3 STATIC ${tp}/sqlite/sqlite3.c)
target_include_directories(solitaire_sqlite3 PUBLIC ${tp}/sqlite)
target_compile_definitions(solitaire_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)

# HTTP and HTTPS only, over mbedTLS (a phone has no OpenSSL for apps).
solitaire_set(OFF ENABLE_PROGRAMS ENABLE_TESTING)
add_subdirectory(${tp}/mbedtls third_party/mbedtls EXCLUDE_FROM_ALL)
set(MBEDTLS_INCLUDE_DIRS ${tp}/mbedtls/include CACHE PATH "" FORCE)
set(MBEDTLS_LIBRARY mbedtls CACHE STRING "" FORCE)
set(MBEDX509_LIBRARY mbedx509 CACHE STRING "" FORCE)
set(MBEDCRYPTO_LIBRARY mbedcrypto CACHE STRING "" FORCE)
solitaire_set(ON CURL_USE_MBEDTLS HTTP_ONLY CURL_DISABLE_INSTALL)
solitaire_set(OFF BUILD_CURL_EXE BUILD_TESTING BUILD_LIBCURL_DOCS BUILD_MISC_DOCS ENABLE_CURL_MANUAL CURL_USE_LIBPSL
  CURL_USE_LIBSSH2 USE_NGHTTP2 USE_LIBIDN2 CURL_ZLIB CURL_BROTLI CURL_ZSTD ENABLE_ARES)
add_subdirectory(${tp}/curl third_party/curl EXCLUDE_FROM_ALL)
add_subdirectory(${tp}/pugixml third_party/pugixml EXCLUDE_FROM_ALL)
add_library(solitaire_lz4 STATIC ${tp}/lz4/lib/lz4.c)
target_include_directories(solitaire_lz4 PUBLIC ${tp}/lz4/lib)
add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
set_target_properties(RapidJSON::RapidJSON PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${tp}/rapidjson/include)

# The names the engine links on the desktop (there from pkg-config).
function(solitaire_alias name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
solitaire_alias(SDL2 SDL2::SDL2)
solitaire_alias(SDL2IMAGE SDL2_image::SDL2_image-static)
solitaire_alias(SDL2TTF SDL2_ttf::SDL2_ttf-static)
solitaire_alias(SDL2MIXER SDL2_mixer::SDL2_mixer-static)
solitaire_alias(SQLITE3 solitaire_sqlite3)
solitaire_alias(CURL CURL::libcurl)
solitaire_alias(PUGIXML pugixml::pugixml)
solitaire_alias(LZ4 solitaire_lz4)
set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "${solitaire_options}")

add_subdirectory(engine)
add_subdirectory(platform)
add_subdirectory(tools/solver)  # the solver the game uses for dates past the daily library
add_subdirectory(Classes)

# SDL2's activity loads libmain.so and runs its SDL_main; JNI_OnLoad installs the JNI host first.
add_library(main SHARED ${CMAKE_CURRENT_LIST_DIR}/AndroidMain.cpp)
target_link_libraries(main PRIVATE engine_sdl engine_jni platform "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>" android log)
