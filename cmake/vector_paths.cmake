# The files of a wider vector path (*_ssse3.cpp, *_avx2.cpp) are built for its instructions; the
# program takes such a path only where the processor has them (platform/cpu_vectors.h). On other
# processors or compilers they build empty. Such a file calls no inline function of a shared
# header: the linker could keep its wide copy for every caller. Included last, once every target
# that builds them is known.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR
   NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  return()
endif()
file(GLOB ssse3_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/image/*_ssse3.cpp)
file(GLOB avx2_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/image/*_avx2.cpp)
set(avx2_options -mavx2)
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC keeps the Windows stack 16-byte aligned only, yet spills 32-byte registers with aligned
  # moves; the assembler makes them unaligned.
  list(APPEND avx2_options -Wa,-muse-unaligned-vector-move)
endif()
set(vector_targets)
foreach(target vorlix vorlix_core vorlix_core_fast vorlix_x11_platform present_bench)
  if(TARGET ${target})
    list(APPEND vector_targets ${target})
  endif()
endforeach()
set_source_files_properties(${ssse3_sources} TARGET_DIRECTORY ${vector_targets}
  PROPERTIES COMPILE_OPTIONS -mssse3)
set_source_files_properties(${avx2_sources} TARGET_DIRECTORY ${vector_targets}
  PROPERTIES COMPILE_OPTIONS "${avx2_options}")
