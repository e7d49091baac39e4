# Configures the phone's native build (the root CMakeLists.txt with ANDROID set) on this machine, over
# stand-ins of the pinned third-party trees that define only the targets the real releases define. It
# checks the wiring of android/app/src/main/cpp/Android.cmake against the engine's current layering (every
# library the engine, the bridges, the game and libmain link must exist), not the NDK toolchain.
# cmake -DSOURCE_DIR=<repo> -DOUT_DIR=<dir> -DGENERATOR=<gen> -P configure_native.cmake
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${OUT_DIR})
set(tp ${OUT_DIR}/third_party)

# name -> the targets (target|alias) its release's CMake project defines as the Android build configures it,
# as their documentation names them (the releases themselves are not here to check)
set(targets_SDL2 "SDL2|SDL2::SDL2")
set(targets_SDL2_image "SDL2_image|SDL2_image::SDL2_image-static")
set(targets_SDL2_ttf "SDL2_ttf|SDL2_ttf::SDL2_ttf-static")
set(targets_SDL2_mixer "SDL2_mixer|SDL2_mixer::SDL2_mixer-static")
set(targets_freetype "freetype|")
set(targets_mbedtls "mbedtls|;mbedx509|;mbedcrypto|")
set(targets_curl "libcurl|CURL::libcurl")
set(targets_pugixml "pugixml-static|pugixml::pugixml")
foreach(name SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype mbedtls curl pugixml)
  set(text "cmake_minimum_required(VERSION 3.16)\n")
  foreach(pair ${targets_${name}})
    string(REPLACE "|" ";" fields "${pair}|")
    list(GET fields 0 target)
    list(GET fields 1 alias)
    string(APPEND text "add_library(${target} INTERFACE)\n")
    if(alias)
      string(APPEND text "add_library(${alias} ALIAS ${target})\n")
    endif()
  endforeach()
  file(WRITE ${tp}/${name}/CMakeLists.txt "${text}")
endforeach()
# The releases the build compiles file by file.
file(WRITE ${tp}/sqlite/sqlite3.c "")
file(WRITE ${tp}/lz4/lib/lz4.c "")
file(MAKE_DIRECTORY ${tp}/rapidjson/include)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${OUT_DIR}/build -G ${GENERATOR} -DANDROID=ON
  -DSOLITAIRE_THIRD_PARTY_DIR=${tp} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the phone's native build does not configure")
endif()
# What Gradle builds must be there.
file(READ ${OUT_DIR}/build/build.ninja ninja)
foreach(target main)
  string(FIND "${ninja}" "build ${target}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no target ${target} in the phone's native build")
  endif()
endforeach()
