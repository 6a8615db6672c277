# Holds every include of the app's folders to the house's layers: run by the
# build (cmake -DROOT=DIR -DLAYERS=FILE -DSTAMP=FILE -P check_includes.cmake).
# LAYERS has a line a folder, "folder: allowed folders", "*" for any; a
# folder may always include its own headers. A project include of a folder
# not allowed fails the build, naming the file and the line.
cmake_minimum_required(VERSION 3.20)
file(STRINGS "${LAYERS}" rows)
set(problems "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([a-z_]+): *(.*)$" _ "${row}")
  set(folder "${CMAKE_MATCH_1}")
  set(allowed_text "${CMAKE_MATCH_2}")
  string(REPLACE " " ";" allowed "${allowed_text}")
  if("*" IN_LIST allowed)
    continue()
  endif()
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.c"
       "${ROOT}/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z_]+)/" _ "${line}")
      set(used "${CMAKE_MATCH_1}")
      if(NOT used STREQUAL folder AND NOT used IN_LIST allowed)
        file(RELATIVE_PATH where "${ROOT}" "${source}")
        string(APPEND problems "${where}: ${line} (${folder}/ may include only: ${allowed_text})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "includes across the house's layers:\n${problems}")
endif()
file(TOUCH "${STAMP}")
