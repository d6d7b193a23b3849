# GoogleTest: the distribution's library natively, the sources Debian ships in the cross build.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_link_options(gtest PUBLIC -static -static-libgcc -static-libstdc++)
  add_library(vantrell_gtest_main ALIAS gtest_main)
else()
  find_package(GTest REQUIRED)
  add_library(vantrell_gtest_main INTERFACE)
  target_link_libraries(vantrell_gtest_main INTERFACE GTest::gtest GTest::gtest_main)
endif()

# vantrell_add_test(NAME SOURCES a.cpp ... LIBS lib ... [TIMEOUT seconds])
# One gtest executable, one ctest entry. In the cross build ctest runs it under Wine
# through CMAKE_CROSSCOMPILING_EMULATOR (scripts/wine-exec), which holds its time limit, scaled
# by VANTRELL_DEADLINE_SCALE when the test runs; ctest sets none of its own there.
function(vantrell_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} vantrell_gtest_main vantrell_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT VANTRELL_TEST_TIMEOUT=${T_TIMEOUT})
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()

# vantrell_add_test_at_dpis(NAME [ARGS ...])
# Runs the Wine test NAME again at 144 and 192 dpi, as ctest entries NAME_at_144 and NAME_at_192
# (scripts/wine-exec holds their time limit, as for every Wine test).
# Wine reads the screen's scale when it starts, so each scale gets a Wine session of its own, on a
# screen as much larger as a screen of that scale is.
function(vantrell_add_test_at_dpis name)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  foreach(dpi 144 192)
    math(EXPR screen_width "1280 * ${dpi} / 96")
    math(EXPR screen_height "1024 * ${dpi} / 96")
    add_test(NAME ${name}_at_${dpi}
             COMMAND ${CMAKE_COMMAND} -E env VANTRELL_DPI=${dpi} VANTRELL_SCREEN=${screen_width}x${screen_height}
                     VANTRELL_TEST_TIMEOUT=300 ${PROJECT_SOURCE_DIR}/scripts/wine-session
                     ${PROJECT_SOURCE_DIR}/scripts/wine-exec $<TARGET_FILE:${name}> ${ARGN})
  endforeach()
endfunction()
