# vantrell_folder_library(NAME [PUBLIC lib ...] [PRIVATE lib ...]
#                              [WIN32_PUBLIC lib ...] [WIN32_PRIVATE lib ...])
# Every source folder builds the same way: its portable .cpp files (the folder itself and
# any subfolder but win32/) form the static library vantrell_NAME, built in both builds;
# the .cpp files below win32/ form vantrell_NAME_win32, built only for Windows, on top of
# vantrell_NAME. A subfolder with a CMakeLists.txt of its own is a library of its own and is
# left out here. Sources are globbed so that adding a file needs no edit here.
# PUBLIC names what the part's headers include, so whoever includes them needs it too;
# PRIVATE what only its .cpp files use. The shared compile options are public: the headers
# are found through them.
function(vantrell_folder_library name)
  cmake_parse_arguments(F "" "" "PUBLIC;PRIVATE;WIN32_PUBLIC;WIN32_PRIVATE" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(portable "")
  set(windows "")
  foreach(src IN LISTS all_sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    get_filename_component(dir ${rel} DIRECTORY)
    set(own_library FALSE)
    while(dir)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        set(own_library TRUE)
      endif()
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    if(own_library)
      continue()
    endif()
    if(rel MATCHES "(^|/)win32/")
      list(APPEND windows ${src})
    else()
      list(APPEND portable ${src})
    endif()
  endforeach()

  vantrell_folder_part(vantrell_${name} "${portable}" "vantrell_options;${F_PUBLIC}" "${F_PRIVATE}")
  if(WIN32)
    vantrell_folder_part(vantrell_${name}_win32 "${windows}" "vantrell_${name};${F_WIN32_PUBLIC}" "${F_WIN32_PRIVATE}")
  endif()
endfunction()

# One part of a folder: a static library of its sources, or an interface library when it has
# none (which then can have no private dependencies).
function(vantrell_folder_part target sources public private)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${public} PRIVATE ${private})
  elseif(private)
    message(FATAL_ERROR "${target} has no .cpp files, so nothing of it can use ${private}")
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${public})
  endif()
endfunction()
