# Each Debian package is wrapped once as an imported target under dep::, so libraries link names.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

function(game_pkg_target name)
  pkg_check_modules(${name}_PC REQUIRED IMPORTED_TARGET ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(dep::${name} INTERFACE PkgConfig::${name}_PC)
endfunction()

game_pkg_target(SDL2 sdl2)
game_pkg_target(SDL2_ttf SDL2_ttf)
game_pkg_target(SDL2_image SDL2_image)
game_pkg_target(SDL2_mixer SDL2_mixer)
game_pkg_target(sqlite3 sqlite3)
game_pkg_target(curl libcurl)
game_pkg_target(crypto libcrypto)
game_pkg_target(fribidi fribidi)

find_package(box2d 2.4 REQUIRED)
add_library(dep::box2d INTERFACE IMPORTED GLOBAL)
target_link_libraries(dep::box2d INTERFACE box2d::box2d)

find_package(nlohmann_json 3.11 REQUIRED)
add_library(dep::json INTERFACE IMPORTED GLOBAL)
target_link_libraries(dep::json INTERFACE nlohmann_json::nlohmann_json)

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
  game_pkg_target(httplib cpp-httplib)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
