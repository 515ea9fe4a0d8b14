find_package(PkgConfig REQUIRED)

# Seen by every layer.
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt glm)

# Seen by the engine alone.
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 bullet nlohmann_json pugixml libcrypto libcurl)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
