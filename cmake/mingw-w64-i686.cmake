# The 32-bit Windows program. SSE2 (on every processor that runs Windows 8 or later) for the
# styles' vector code, and for doubles rounded as the 64-bit program rounds them, not in the
# x87's wider registers.
set(MINGW_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
