# The page's engine is built by Emscripten, whose sysroot does not hold the two header-only
# libraries that dekompviz-explain's library names (nlohmann-json, and CLI11 for the program).
# Pointing the compiler at the host's /usr/include would put the host's C library ahead of
# Emscripten's, so each library's own folder is linked into the build tree and offered to
# find_package through the redirect folder (CMake 3.24), which it consults before any search.
# Included by the top-level CMakeLists.txt when Emscripten is the compiler (web/build.sh).
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(package IN ITEMS "nlohmann_json|nlohmann|3.11" "CLI11|CLI|2.3")
  string(REPLACE "|" ";" fields "${package}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  list(GET fields 2 version)
  string(TOLOWER ${name} lower)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "web: /usr/include/${folder} is missing (Debian: nlohmann-json3-dev, libcli11-dev)")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake
       "if(NOT TARGET ${name}::${name})\n"
       "  add_library(${name}::${name} INTERFACE IMPORTED)\n"
       "  set_target_properties(${name}::${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})\n"
       "endif()\n")
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config-version.cmake
       "set(PACKAGE_VERSION ${version})\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
endforeach()
