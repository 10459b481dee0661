# Helpers shared by the folders' CMakeLists.

# stelnav_library(<name> [DEPS <targets>...])
# One static library per folder, from every .cpp file in it. The project root is the include root,
# so code includes "platform/screen.h", "navcore/sun.h" and so on.
function(stelnav_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# stelnav_program(<name> [SOURCES <files>...] [DEPS <targets>...])
# A program of the suite, installed into bin/.
function(stelnav_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# stelnav_test(<name> SOURCES <files>... [DEPS <targets>...])
# A GoogleTest executable with the test support library (tests/support); every TEST becomes a
# ctest case. Tests find the built programs and data through the compile definitions
# STELNAV_BINARY_DIR and STELNAV_SOURCE_DIR.
function(stelnav_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} stelnav_test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    STELNAV_BINARY_DIR="${PROJECT_BINARY_DIR}"
    STELNAV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# stelnav_full_disk_program(<name> MAIN <main.cpp> DEPS <targets>...)
# A second build of a program for its tests, on a disk that is full when it first stores a
# document: tests/support/full_disk/full_disk.cpp takes the program's write system calls (linked
# with --wrap=write). Built beside the program's tests, never installed.
function(stelnav_full_disk_program name)
  cmake_parse_arguments(ARG "" "MAIN" "DEPS" ${ARGN})
  add_executable(${name} "${ARG_MAIN}" "${PROJECT_SOURCE_DIR}/tests/support/full_disk/full_disk.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -Wl,--wrap=write)
endfunction()

# stelnav_bench(<name> SOURCES <files>... [DEPS <targets>...])
function(stelnav_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  # The project root is the include root, for the benchmarks' support (bench/support) too.
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    STELNAV_BINARY_DIR="${PROJECT_BINARY_DIR}"
    STELNAV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
