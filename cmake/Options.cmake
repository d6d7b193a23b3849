# Compile options shared by every target of the project, as an interface library
# (no global flags).
add_library(vantrell_options INTERFACE)
target_compile_features(vantrell_options INTERFACE cxx_std_20)
target_include_directories(vantrell_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vantrell_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
    -Wno-missing-field-initializers)
endif()

# make test, and so CI, turns this on: the compilers it installs give no warning today, so a new
# one fails there. Off by default, so that another compiler's own warnings do not stop a build.
option(VANTRELL_WERROR "Treat compiler warnings as errors" OFF)
if(VANTRELL_WERROR AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vantrell_options INTERFACE $<$<COMPILE_LANGUAGE:C,CXX>:-Werror>)
endif()

if(WIN32)
  # ANSI Win32 API throughout; no min/max macros; static runtime so the exe needs no DLLs.
  target_compile_definitions(vantrell_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX
    _WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0700)
  if(MINGW)
    target_link_options(vantrell_options INTERFACE -static -static-libgcc -static-libstdc++)
  endif()
endif()

option(VANTRELL_SANITIZE "Build the host tests with AddressSanitizer and UBSan" OFF)
if(VANTRELL_SANITIZE AND NOT WIN32)
  target_compile_options(vantrell_options INTERFACE -fsanitize=address,undefined
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vantrell_options INTERFACE -fsanitize=address,undefined)
endif()
