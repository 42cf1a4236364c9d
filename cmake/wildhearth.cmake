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
function(wh_content_flags target)
  wh_game_code(${target})
  if(WH_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -g1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -Os)
  endif()
endfunction()
function(wh_content_code target)
  wh_content_flags(${target})
  target_precompile_headers(${target} REUSE_FROM wh_game_pch)
endfunction()

# The precompiled header of the game's code: the standard headers that nearly every package
# file includes, and the platform. A precompiled header serves only code built with the flags
# it was built with: wh_game_pch builds it with the content packages' flags, and every content
# package reuses it; code built otherwise (the creature framework) precompiles the same headers
# for itself.
set(WH_GAME_PCH_HEADERS <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  [["platform/platform.h"]])
function(wh_game_pch_target)
  set(source ${PROJECT_BINARY_DIR}/game_pch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Builds the game code's precompiled header.\n")
  endif()
  add_library(wh_game_pch OBJECT ${source})
  target_link_libraries(wh_game_pch PRIVATE wh_platform)
  wh_content_flags(wh_game_pch)
  target_precompile_headers(wh_game_pch PRIVATE ${WH_GAME_PCH_HEADERS})
  # The header is built with no older build of itself beside it (see fresh_header.sh).
  set_property(TARGET wh_game_pch PROPERTY CXX_COMPILER_LAUNCHER
    ${PROJECT_SOURCE_DIR}/cmake/fresh_header.sh ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

# A room of src/ that a target may include from, under the name it has below src/
# ("platform", "mods/mobs"). Each target that keeps rooms includes from a folder of its own in
# the build, which holds links to its rooms alone, so that code sees the rooms of the targets it
# links and no others. What the build cannot keep out this way (a header of a room reached
# through a target linked only by another, a third-party header) the rooms test checks.
function(wh_room target path)
  set(root ${PROJECT_BINARY_DIR}/rooms/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${path})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# One library a package folder: src/<room>/<package>/ becomes <room>_<package>. It builds on
# the platform, and on the packages that the folder's package.cmake links:
#
#     target_link_libraries(mods_mobs_animal PUBLIC base_default mods_mobs)
function(wh_package room dir)
  get_filename_component(pkg ${dir} NAME)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(target ${room}_${pkg})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC wh_platform)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE wh_platform)
  endif()
  wh_room(${target} ${room}/${pkg})
  if(NOT EXISTS ${dir}/package.cmake)
    message(FATAL_ERROR "${dir} has no package.cmake: it names the packages that ${target} builds on")
  endif()
  include(${dir}/package.cmake)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/package.cmake)
  set(WH_LAST_PACKAGE ${target} PARENT_SCOPE)
endfunction()

# A creature pack's list of creature files, made from its sources: PACK::creature_files() holds
# each `extern const creature_file<PACK> NAME{...}` that they define (mods/mobs/creature_pack.h),
# so that a creature's own file is the only place that names it. HEADER declares PACK.
function(wh_creature_files target pack header)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(JOIN srcs "|" joined)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_creature_files.cpp)
  # The list is written only when it changed; the stamp says when it was last looked at.
  add_custom_command(OUTPUT ${out}.stamp BYPRODUCTS ${out}
    COMMAND ${CMAKE_COMMAND} -DPACK=${pack} -DHEADER=${header} -DOUT=${out} -DSOURCES=${joined}
            -P ${PROJECT_SOURCE_DIR}/cmake/creature_files.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${out}.stamp
    DEPENDS ${srcs} ${PROJECT_SOURCE_DIR}/cmake/creature_files.cmake
    COMMENT "Listing the creature files of ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${out} ${out}.stamp)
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
# LABEL is the CTest label of its tests: unit, world (they start a world) or window.
function(wh_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} wh_test_support GTest::gtest GTest::gtest_main)
  wh_test_code(${name})
  target_precompile_headers(${name} REUSE_FROM wh_test_support)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "WH_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    LABELS ${T_LABEL})
endfunction()
