find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
# Japanese lines break between phrases, which ICU finds.
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
# Only the headers of these are used: the libraries are loaded when first needed.
pkg_check_modules(media REQUIRED libcurl>=7.85 libavcodec libavformat libavutil libswscale SDL2_mixer SDL2_image)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)

# Gives faults their source lines. It comes with GCC's runtime, outside the usual search paths.
find_library(BACKTRACE_LIBRARY backtrace HINTS ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES} REQUIRED)
cmake_path(GET BACKTRACE_LIBRARY PARENT_PATH gcc_runtime)
add_library(backtrace INTERFACE)
target_link_libraries(backtrace INTERFACE ${BACKTRACE_LIBRARY})
target_compile_definitions(backtrace INTERFACE GLIMTOR_BACKTRACE_HEADER="${gcc_runtime}/include/backtrace.h")
pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo)
