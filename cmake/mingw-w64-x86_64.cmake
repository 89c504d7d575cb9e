# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (its POSIX-threads
# compilers, which std::thread needs), linked statically so that the programs
# run without MinGW's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# MinGW-w64's C library offers POSIX's thread-safe time functions (localtime_r) on request.
set(CMAKE_CXX_FLAGS_INIT -D_POSIX_THREAD_SAFE_FUNCTIONS=200112L)

# Tests run through Wine when ctest starts them.
find_program(QUINDRAL_WINE wine)
if(QUINDRAL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUINDRAL_WINE})
endif()
