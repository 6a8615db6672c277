# Writes the site's offline worker: cmake -DSITE=DIR -DWORKER=TEMPLATE -P offline_list.cmake
# lists every file of SITE (but the worker itself, and compressed copies a
# server may send in a file's place) with its size and SHA-256 into TEMPLATE's
# @FILES@, and the hash of that list into @VERSION@, giving SITE/sw.js.
# The worker's text changes whenever a file does, which is how the browser
# learns of a new version.
file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(SORT paths)
set(rows "")
foreach(path IN LISTS paths)
  if(path STREQUAL "sw.js" OR path MATCHES "\\.(gz|br)$")
    continue()
  endif()
  file(SIZE "${SITE}/${path}" size)
  file(SHA256 "${SITE}/${path}" sha256)
  string(REPLACE "\\" "\\\\" quoted "${path}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  list(APPEND rows "  [\"${quoted}\", ${size}, \"${sha256}\"]")
endforeach()
list(JOIN rows ",\n" FILES)
set(FILES "[\n${FILES}\n]")
string(SHA256 VERSION "${FILES}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
configure_file("${WORKER}" "${SITE}/sw.js" @ONLY)
