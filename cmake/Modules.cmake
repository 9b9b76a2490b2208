# Helpers that let each folder declare its own library, tests or benchmark without
# touching a shared list: a parent folder adds every child that has a CMakeLists.txt.

# add_child_folders(): add_subdirectory for every direct child folder with a CMakeLists.txt.
function(add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# soulmarch_library(NAME [DEPS targets...]): a static library of every .cpp below this folder.
# Include paths are rooted at the repository ("engine/core/Object.h", "src/core/Main.h").
function(soulmarch_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# soulmarch_test_support(): the test environment and headless game of tests/support, made once
# for the test and benchmark programs.
function(soulmarch_test_support)
  if(NOT TARGET test_environment)
    include("${CMAKE_SOURCE_DIR}/tests/support/support.cmake")
  endif()
endfunction()

# soulmarch_tests(NAME [DEPS targets...]): one GoogleTest program of every .cpp below this folder.
function(soulmarch_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    message(STATUS "${name}: no test sources yet, skipped")
    return()
  endif()
  soulmarch_test_support()
  add_executable(${name} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/CheckoutAssets.cpp")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} engine_assets test_environment GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SOULMARCH_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests"
                                             SOULMARCH_ASSETS_DIR="${SOULMARCH_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# soulmarch_benchmark(NAME SOURCE [DEPS targets...] [SMOKE_FILTER regex]): a Google Benchmark
# program, with a short smoke run registered as a test so it keeps compiling and running; the
# filter leaves the cases too long for a smoke run to the full runs.
function(soulmarch_benchmark name source)
  cmake_parse_arguments(ARG "" "SMOKE_FILTER" "DEPS" ${ARGN})
  soulmarch_test_support()
  add_executable(${name} ${source} "${CMAKE_SOURCE_DIR}/tests/support/CheckoutAssets.cpp")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} engine_assets test_environment benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE SOULMARCH_ASSETS_DIR="${SOULMARCH_ASSETS_DIR}")
  if(ARG_SMOKE_FILTER)
    add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.01 "--benchmark_filter=${ARG_SMOKE_FILTER}")
  else()
    add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.01)
  endif()
  set_tests_properties(${name}_smoke PROPERTIES LABELS bench TIMEOUT 300)
endfunction()
