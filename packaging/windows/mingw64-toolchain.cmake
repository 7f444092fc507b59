# CMake toolchain file for 64-bit Windows with Debian 12's MinGW-w64 cross
# compiler (posix threads, for std::thread). Qt, libjpeg-turbo and the
# program are all built with it. MINGW_EXTRA_PREFIXES lists the prefixes of
# the libraries built for Windows (Qt, libjpeg-turbo).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER   /usr/bin/${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${MINGW_TRIPLE}-windres)
set(CMAKE_AR           /usr/bin/${MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/${MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

# Headers, libraries and CMake packages of the target come only from the
# MinGW sysroot and our own prefixes, never from the Linux host; programs
# (moc, rcc, nasm) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${MINGW_EXTRA_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# try_compile() reads this file again in the same process: it gets the
# prefixes too, so that it finds what the project finds.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_EXTRA_PREFIXES)

# pkg-config (libturbojpeg.pc) looks only into our prefixes as well.
if(MINGW_EXTRA_PREFIXES)
  set(_morvelin_pc_dirs)
  foreach(_prefix ${MINGW_EXTRA_PREFIXES})
    list(APPEND _morvelin_pc_dirs ${_prefix}/lib/pkgconfig)
  endforeach()
  string(REPLACE ";" ":" _morvelin_pc_dirs "${_morvelin_pc_dirs}")
  set(ENV{PKG_CONFIG_LIBDIR} "${_morvelin_pc_dirs}")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
