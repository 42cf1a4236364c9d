# Shared build rules: warning levels, optimisation by kind of code, sanitizers.

set(WH_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-unused-parameter)
if(WH_WERROR)
  list(APPEND WH_WARNINGS -Werror)
endif()

if(WH_SANITIZE)
  # Line tables are all that the sanitizers' reports need; full debug information would
  # double the time spent compiling and linking.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset: every library gets the fuzzer's coverage hooks; only the fuzz targets
# link the fuzzer's own main.
if(WH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(WH_MOLD mold)
if(WH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Engine and frameworks: speed matters.
function(wh_engine_code target)
  target_compile_options(${target} PRIVATE ${WH_WARNINGS})
  if(WH_SANITIZE)
    # Terrain and physics at -O0 under the sanitizers would make the tests crawl.
    target_compile_options(${target} PRIVATE -O1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# Game code: no exceptions, anywhere above the platform.
function(wh_game_code target)
  target_compile_options(${target} PRIVATE ${WH_WARNINGS} -fno-exceptions)
endfunction()

# Content packages: thousands of definitions, built small and fast.
function(wh_content_code target)
  wh_game_code(${target})
  if(WH_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -g1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -Os)
  endif()
endfunction()

# One library a package folder: src/<room>/<package>/ becomes <room>_<package>.
function(wh_package room dir)
  get_filename_component(pkg ${dir} NAME)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(target ${room}_${pkg})
  if(srcs)
    add_library(${target} STATIC ${srcs})
  else()
    add_library(${target} INTERFACE)
  endif()
  set(WH_LAST_PACKAGE ${target} PARENT_SCOPE)
endfunction()

# What every test program compiles with, so that they all share one precompiled header. The
# code under test keeps its own optimisation; the tests' own code needs little of it and
# compiles much faster without it.
function(wh_test_code target)
  target_compile_options(${target} PRIVATE ${WH_WARNINGS} $<$<CONFIG:Release>:-O1>)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# A test executable registered with CTest. It reuses the precompiled header of the shared
# test fixtures (tests/CMakeLists.txt), which are built with the same flags.
function(wh_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} wh_test_support GTest::gtest GTest::gtest_main)
  wh_test_code(${name})
  target_precompile_headers(${name} REUSE_FROM wh_test_support)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "WH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
