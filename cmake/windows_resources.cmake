# The resource script's generated inputs: the version information's numbers, from the project's
# version, the product version (scripts/package gives the commit's, scripts/version), and the
# manifest, for the build's processor. The resource compiler finds them in
# ${CMAKE_BINARY_DIR}/res.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(MANIFEST_PROCESSOR amd64)
else()
  set(MANIFEST_PROCESSOR x86)
endif()
set(VORLIX_PRODUCT_VERSION "" CACHE STRING
  "The version the program says it is: scripts/package sets the commit's; empty for a build's")
# A build's own is worked out at every configuration, never kept: kept, a tree made before a new
# project version would go on saying the old one.
if(VORLIX_PRODUCT_VERSION STREQUAL "")
  set(VORLIX_PRODUCT_VERSION "${PROJECT_VERSION}-dev")
endif()
if(NOT VORLIX_PRODUCT_VERSION MATCHES "^[0-9A-Za-z.+-]+$")
  message(FATAL_ERROR "VORLIX_PRODUCT_VERSION '${VORLIX_PRODUCT_VERSION}' is not a version")
endif()
configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${CMAKE_BINARY_DIR}/res/version.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/res/vorlix.manifest.in ${CMAKE_BINARY_DIR}/res/vorlix.manifest @ONLY)
target_include_directories(vorlix PRIVATE ${CMAKE_BINARY_DIR}/res)
# The resource compiler's own includes and files are not seen by CMake.
file(GLOB RESOURCE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.rc ${CMAKE_SOURCE_DIR}/res/*.h
  ${CMAKE_SOURCE_DIR}/res/*.cur ${CMAKE_SOURCE_DIR}/res/*.ico
  ${CMAKE_SOURCE_DIR}/res/*.gif)
list(APPEND RESOURCE_INPUTS ${CMAKE_BINARY_DIR}/res/version.h ${CMAKE_BINARY_DIR}/res/vorlix.manifest)
set_source_files_properties(res/vorlix.rc PROPERTIES OBJECT_DEPENDS "${RESOURCE_INPUTS}")
