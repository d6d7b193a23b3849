# GoogleTest: the distribution's library natively, the sources Debian ships in the cross build.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_link_options(gtest PUBLIC -static -static-libgcc -static-libstdc++)
  # Unoptimised, as the tests are (tests/CMakeLists.txt): it is the largest file of the build.
  target_compile_options(gtest PRIVATE -O0)
  add_library(vantrell_gtest_main ALIAS gtest_main)
else()
  find_package(GTest REQUIRED)
  add_library(vantrell_gtest_main INTERFACE)
  target_link_libraries(vantrell_gtest_main INTERFACE GTest::gtest GTest::gtest_main)
endif()

# vantrell_add_test(NAME SOURCES a.cpp ... LIBS lib ... [TIMEOUT seconds] [SHARDS n])
# One gtest executable, one ctest entry. In the cross build ctest runs it under Wine
# through CMAKE_CROSSCOMPILING_EMULATOR (scripts/wine-exec), which holds its time limit, scaled
# by VANTRELL_DEADLINE_SCALE when the test runs; ctest sets none of its own there. Such tests
# share the display and prefix of the Wine session ctest runs in, so they take it in turn. With
# SHARDS, a cross-built test runs instead as n entries NAME_1_of_n ... NAME_n_of_n, each a share
# of its cases (GoogleTest's sharding) in a Wine session of its own, beside the others.
function(vantrell_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} vantrell_gtest_main vantrell_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  elseif(T_SHARDS)
    math(EXPR last "${T_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR shard "${index} + 1")
      vantrell_add_session_test(${name}_${shard}_of_${T_SHARDS} ${name}
        ENV GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${index} VANTRELL_TEST_TIMEOUT=${T_TIMEOUT})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT VANTRELL_TEST_TIMEOUT=${T_TIMEOUT}
                         RESOURCE_LOCK vantrell_shared_wine_session)
  endif()
endfunction()

# vantrell_add_session_test(TEST TARGET [ENV name=value ...] [ARGS ...])
# The ctest entry TEST: the Wine test TARGET with ARGS in a Wine session of its own
# (scripts/wine-session, started from the booted prefix of the session ctest runs in, when that
# one shares it), with the environment given; scripts/wine-exec holds its time limit.
function(vantrell_add_session_test test target)
  cmake_parse_arguments(S "" "" "ENV;ARGS" ${ARGN})
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -E env ${S_ENV} ${PROJECT_SOURCE_DIR}/scripts/wine-session
                   ${PROJECT_SOURCE_DIR}/scripts/wine-exec $<TARGET_FILE:${target}> ${S_ARGS})
endfunction()

# vantrell_add_test_at_dpis(NAME [ARGS ...])
# Runs the Wine test NAME again at 144 and 192 dpi, as ctest entries NAME_at_144 and NAME_at_192.
# Wine reads the screen's scale when it starts, so each scale gets a Wine session of its own, on a
# screen as much larger as a screen of that scale is.
function(vantrell_add_test_at_dpis name)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  foreach(dpi 144 192)
    math(EXPR screen_width "1280 * ${dpi} / 96")
    math(EXPR screen_height "1024 * ${dpi} / 96")
    vantrell_add_session_test(${name}_at_${dpi} ${name}
      ENV VANTRELL_DPI=${dpi} VANTRELL_SCREEN=${screen_width}x${screen_height} VANTRELL_TEST_TIMEOUT=300
      ARGS ${ARGN})
  endforeach()
endfunction()
