# Checks of the Android project that need no Android SDK: its XML is well-formed, its Gradle scripts parse
# and its Java compiles against stand-ins of the Android API it uses.
find_program(XMLLINT xmllint REQUIRED)
find_program(GROOVY groovy REQUIRED)
file(GLOB_RECURSE android_xml CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/android/*.xml)
file(GLOB_RECURSE android_gradle CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/android/*.gradle)
list(FILTER android_xml EXCLUDE REGEX "/android/(app/)?build/")
list(FILTER android_gradle EXCLUDE REGEX "/android/(app/)?build/")
add_test(NAME AndroidProject.XmlIsWellFormed COMMAND ${XMLLINT} --noout ${android_xml})
add_test(NAME AndroidProject.GradleScriptsParse
  COMMAND ${GROOVY} ${CMAKE_CURRENT_LIST_DIR}/parse_gradle.groovy ${android_gradle})
add_test(NAME AndroidProject.JavaCompilesAgainstTheAndroidApi
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/android_java
  -DJAVAC=${Java_JAVAC_EXECUTABLE} -P ${CMAKE_CURRENT_LIST_DIR}/compile_java.cmake)
add_test(NAME AndroidProject.ManifestNamesWhatExists
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_manifest.cmake)
add_test(NAME AndroidProject.NativeBuildConfigures
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/android_native
  -DGENERATOR=${CMAKE_GENERATOR} -P ${CMAKE_CURRENT_LIST_DIR}/configure_native.cmake)
