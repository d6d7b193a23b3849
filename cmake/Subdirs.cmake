# vantrell_add_subdirs(): adds every direct subfolder of the current folder that has a
# CMakeLists.txt, in name order, so that a new test or benchmark area needs no edit here.
macro(vantrell_add_subdirs)
  file(GLOB _vantrell_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _vantrell_children)
  foreach(_child IN LISTS _vantrell_children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
