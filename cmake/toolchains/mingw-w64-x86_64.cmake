# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which the
# C++ standard library's threads and std::filesystem need), running the programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RZE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RZE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RZE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${RZE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RZE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's runtime, so that Wine needs no DLL search for it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and test discovery run the programs through Wine, which shows the build machine's root
# as drive Z:: paths of source and build files given to the programs start with it.
find_program(RZE_WINE NAMES wine64 wine REQUIRED)
# Debian's Wine has no preloader to keep free the addresses that Windows programs need, so now
# and then the system's address randomisation puts something there and a program fails at start
# ("failed to map the shared user data"). Without randomisation the layout never meets them.
find_program(RZE_SETARCH NAMES setarch REQUIRED)
# The tests keep one Wine server running while they run (scripts/wine-server.sh); Debian keeps
# wineserver in Wine's library folder.
find_program(RZE_WINESERVER NAMES wineserver HINTS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RZE_SETARCH} --addr-no-randomize ${RZE_WINE})
set(RZE_EMULATOR_PATH_PREFIX "Z:")
