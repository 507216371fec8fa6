# The Windows sources compiled by clang for the 64-bit target, on mingw-w64's headers and the
# cross compiler's C++ library headers, so that nothing builds only by one compiler's leniency.
# scripts/clang_check compiles with it and links nothing.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Left to itself, clang would take the host's C++ library and headers. The C++ library's folders
# are taken in the cross compiler's order; its other folders hold its own builtin headers, for
# which clang has its own.
execute_process(COMMAND ${triple}-g++-posix -xc++ -E -v - INPUT_FILE /dev/null
  OUTPUT_QUIET ERROR_VARIABLE cross_search)
string(REGEX MATCHALL "[^ \n]+/include/c\\+\\+[^ \n]*" cxx_dirs "${cross_search}")
if(NOT cxx_dirs)
  message(FATAL_ERROR "${triple}-g++-posix names no C++ library headers")
endif()
execute_process(COMMAND clang -print-resource-dir OUTPUT_VARIABLE clang_resources
  OUTPUT_STRIP_TRAILING_WHITESPACE)
set(c_includes "-nostdinc -isystem ${clang_resources}/include -isystem /usr/${triple}/include")
set(cxx_includes "")
foreach(dir ${cxx_dirs})
  string(APPEND cxx_includes "-isystem ${dir} ")
endforeach()
set(CMAKE_C_FLAGS_INIT "${c_includes} -Werror")
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ ${cxx_includes}${c_includes} -Werror")
