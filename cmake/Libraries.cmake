find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(runtime REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer libpng freetype2 sqlite3 libcurl pugixml muparser libmd zlib x11)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

target_link_libraries(paddock-options INTERFACE
    PkgConfig::runtime fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads)
