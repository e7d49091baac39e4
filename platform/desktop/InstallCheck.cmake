# Installs the build under PREFIX and runs the installed program there, with no resource root set, on SDL's
# dummy video driver: it must find its resources, draw the home screen and end cleanly.
# Run as: cmake -DBUILD=<build> -DPREFIX=<dir> -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/solitaire share/solitaire/res/data.json share/solitaire/res/RES/000.png share/solitaire/res/RES/000.pix
    share/solitaire/res/UI/Start.lyt
    share/applications/solitaire.desktop share/icons/hicolor/256x256/apps/solitaire.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
set(shot ${PREFIX}/home.png)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=SOLITAIRE_RESOURCE_ROOT SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ${PREFIX}/bin/solitaire --size 540x960 --data-dir ${PREFIX}/data --frames 120 --screenshot ${shot} --after 1
  WORKING_DIRECTORY /
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program ended with ${rc}:\n${out}${err}")
endif()
string(FIND "${out}${err}" "not found" missing)
if(NOT missing EQUAL -1)
  message(FATAL_ERROR "the installed program missed a resource:\n${out}${err}")
endif()
# The converted sheets shipped beside the PNGs hold once installed: a first start decodes none of them.
string(FIND "${out}${err}" "shipped picture" refused)
if(NOT refused EQUAL -1)
  message(FATAL_ERROR "the installed program could not use a shipped picture:\n${out}${err}")
endif()
file(SIZE ${shot} bytes)
if(bytes LESS 20000)
  message(FATAL_ERROR "the installed program drew no home screen (${bytes} bytes)")
endif()
file(REMOVE_RECURSE ${PREFIX})
