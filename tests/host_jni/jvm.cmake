# The Java host bridge on a real JVM: the test program gets the JNI host, the JVM library and the Java
# classes, the host's own (free of Android) and the stand-ins for the activities, compiled here.
set(host_jni_classes ${CMAKE_CURRENT_BINARY_DIR}/host_jni_classes)
file(GLOB_RECURSE host_jni_java CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/host_jni/java/*.java
  ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/solitaire/klondike/HostBridge.java
  ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/solitaire/klondike/RewardedVideo.java
  ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/solitaire/engine/Links.java)
add_custom_command(OUTPUT ${host_jni_classes}/compiled
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${host_jni_classes}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${host_jni_classes} ${host_jni_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${host_jni_classes}/compiled
  DEPENDS ${host_jni_java}
  COMMENT "Compiling the Java host bridge for its JVM test")
add_custom_target(host_jni_java_classes DEPENDS ${host_jni_classes}/compiled)
add_dependencies(host_jni_tests host_jni_java_classes)
target_link_libraries(host_jni_tests PRIVATE engine_jni JNI::JVM ${CMAKE_DL_LIBS})
target_compile_definitions(host_jni_tests PRIVATE SOLITAIRE_HOST_JNI_CLASSES="${host_jni_classes}")
# The JVM binds the activity's native methods to the game's exported functions, found by their JNI names.
set_target_properties(host_jni_tests PROPERTIES ENABLE_EXPORTS ON)

# The phone's entry point cannot link here (SDL_main is called by SDL's activity), but it must compile
# against the same engine and game headers.
add_library(android_main_compiles OBJECT ${CMAKE_SOURCE_DIR}/android/app/src/main/cpp/AndroidMain.cpp)
target_link_libraries(android_main_compiles PRIVATE engine_sdl engine_jni game)
add_dependencies(host_jni_tests android_main_compiles)
