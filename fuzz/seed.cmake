# Copies the built resources each fuzz target reads into <build>/fuzz/seeds/<target>/, as its starting corpus.
# Run as: cmake -DRES=<build>/res -DOUT=<build>/fuzz/seeds -P seed.cmake
set(sets
  "data_json:data.json" "info_json:info.json" "lib_json:lib.json"
  "layout:UI/*.lyt" "layout:Daily/*.lyt"
  "frame_list:RES/00*.plist" "particles:RES/spark.plist")
foreach(s ${sets})
  string(REPLACE ":" ";" fields ${s})
  list(GET fields 0 target)
  list(GET fields 1 pattern)
  file(GLOB files ${RES}/${pattern})
  file(MAKE_DIRECTORY ${OUT}/${target})
  foreach(f ${files})
    file(COPY ${f} DESTINATION ${OUT}/${target})
  endforeach()
endforeach()
