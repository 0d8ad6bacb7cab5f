# Every library comes from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl)
