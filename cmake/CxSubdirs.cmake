# cx_add_existing_subdirs(a b c): adds each listed subfolder that has a CMakeLists.txt,
# in the order given (lower layers first).
macro(cx_add_existing_subdirs)
  foreach(_cx_sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_cx_sub}/CMakeLists.txt)
      add_subdirectory(${_cx_sub})
    endif()
  endforeach()
endmacro()
