# The shared test support: the test environment every test and benchmark program links, and the
# headless game that battle tests and benchmarks build on.
set(support_dir "${CMAKE_SOURCE_DIR}/tests/support")
add_library(test_environment STATIC "${support_dir}/TestEnvironment.cpp" "${support_dir}/TestEnvironment.h"
                                    "${support_dir}/TempFolder.h")
target_include_directories(test_environment PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(test_environment PUBLIC engine_core engine_store engine_assets engine_platform)
target_compile_definitions(test_environment PRIVATE SOULMARCH_ASSETS_DIR="${SOULMARCH_ASSETS_DIR}")

add_library(headless_game STATIC "${support_dir}/HeadlessGame.cpp" "${support_dir}/HeadlessGame.h")
target_link_libraries(headless_game PUBLIC test_environment engine_render soulmarch_app)
