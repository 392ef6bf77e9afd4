# Third-party libraries. scripts/setup installs them.

find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS thread)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network PrintSupport Svg Test)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)

# BZ_THREADSAFE changes the layout of an array, so it travels with the library to every target that
# sees one.
find_library(BLITZ_LIBRARY blitz REQUIRED)
add_library(Blitz::Blitz INTERFACE IMPORTED)
target_compile_definitions(Blitz::Blitz INTERFACE BZ_THREADSAFE)
target_compile_options(Blitz::Blitz INTERFACE -pthread)
target_link_libraries(Blitz::Blitz INTERFACE ${BLITZ_LIBRARY} Threads::Threads)

# Debian ships Blitz++'s configuration for GCC only. It suits Clang, which clang-tidy and the fuzzers
# use, but Clang looks for it under another name.
file(CONFIGURE OUTPUT include/blitz/llvm/bzconfig.h CONTENT "#include <blitz/gnu/bzconfig.h>\n")
target_include_directories(Blitz::Blitz INTERFACE ${PROJECT_BINARY_DIR}/include)

# ISA-L, for its deflate: several times faster than zlib's, and able to end a piece of a stream
# where the next piece, compressed on another thread, can follow it.
find_path(ISAL_INCLUDE_DIR isa-l/igzip_lib.h REQUIRED)
find_library(ISAL_LIBRARY isal REQUIRED)
add_library(IsaL::IsaL INTERFACE IMPORTED)
target_include_directories(IsaL::IsaL INTERFACE ${ISAL_INCLUDE_DIR})
target_link_libraries(IsaL::IsaL INTERFACE ${ISAL_LIBRARY})
