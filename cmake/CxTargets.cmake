# Helpers that every area's CMakeLists uses, so that warnings, tests and
# benchmarks are declared the same way everywhere.

function(cx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# One precompiled header for every library: the Qt core and standard headers
# and the value types nearly every file reads, built with the libraries' flags
# (the sanitizer flags too, in the fuzz targets' build) so that each library
# reuses it.
add_library(cxlibpch OBJECT ${CMAKE_CURRENT_LIST_DIR}/LibraryPrecompiled.cpp)
target_include_directories(cxlibpch PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(cxlibpch PUBLIC Qt6::Core)
target_precompile_headers(cxlibpch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LibraryPrecompiled.h)
cx_warnings(cxlibpch)
# The same with the Qt Widgets headers, for the libraries that link Qt Widgets.
add_library(cxlibpch_widgets OBJECT ${CMAKE_CURRENT_LIST_DIR}/LibraryPrecompiled.cpp)
target_include_directories(cxlibpch_widgets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(cxlibpch_widgets PUBLIC Qt6::Widgets)
target_precompile_headers(cxlibpch_widgets PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LibraryPrecompiled.h
                          ${CMAKE_CURRENT_LIST_DIR}/WidgetsPrecompiled.h)
cx_warnings(cxlibpch_widgets)

# cx_links_widgets(out libs...)
# Sets out to TRUE when one of the libraries, or one they link, is Qt Widgets.
function(cx_links_widgets out)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${item} AND NOT item IN_LIST seen)
      list(APPEND seen ${item})
      get_target_property(item_libs ${item} INTERFACE_LINK_LIBRARIES)
      if(item_libs)
        list(APPEND pending ${item_libs})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# cx_moc_only_where_needed(target sources...)
# Many targets declare no QObject: moc has nothing to do there, and its scan and
# its empty compilation cost every build. AUTOMOC stays on only for a target
# whose sources, or the headers named like them, declare one.
function(cx_moc_only_where_needed target)
  foreach(source IN LISTS ARGN)
    get_filename_component(source_path ${source} ABSOLUTE ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(source_dir ${source_path} DIRECTORY)
    get_filename_component(source_stem ${source_path} NAME_WE)
    foreach(candidate ${source_path} ${source_dir}/${source_stem}.h)
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} moc_lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \".*\\.moc\"")
        if(moc_lines)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# cx_add_library(name SOURCES ... LIBS ...)
# A static library of one area. Logic libraries never link Qt Widgets.
function(cx_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  cx_moc_only_where_needed(${name} ${ARG_SOURCES})
  # Compiled in batches of files, so each batch parses the headers once. A file
  # whose file-local names meet a neighbour's is kept out of the batches by its
  # folder's CMakeLists (SKIP_UNITY_BUILD_INCLUSION).
  if(CX_UNITY_LIBRARIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  cx_links_widgets(draws ${ARG_LIBS})
  if(draws AND TARGET cxlibpch_widgets)
    target_precompile_headers(${name} REUSE_FROM cxlibpch_widgets)
  elseif(TARGET cxlibpch)
    target_precompile_headers(${name} REUSE_FROM cxlibpch)
  endif()
  cx_warnings(${name})
endfunction()

# cx_add_test(name [GUI] [NO_PCH] [UNITY] SOURCES ... LIBS ...)
# One GoogleTest executable; ctest finds its suites when the tests run (or, with
# -DCX_TESTS_PER_CASE=ON, each case as a test of its own, "<Suite>.<Case>").
# GUI tests get a QApplication on the offscreen platform. Each reuses the tests'
# precompiled header, unless NO_PCH (headers that clash with Qt's keywords).
function(cx_add_test name)
  cmake_parse_arguments(ARG "GUI;NO_PCH;UNITY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  cx_moc_only_where_needed(${name} ${ARG_SOURCES})
  # UNITY compiles the program's files in batches: far fewer headers parsed, for
  # programs whose files keep their file-local names apart. A batch holds up to
  # 64 files, so most programs compile as one; their code is built without
  # optimisation, and one large batch costs much less than several small ones.
  if(ARG_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 64)
    # A batch includes each test file, so GCC takes the file-local fixtures as
    # declared in a header and warns for every test on them.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE cxtestmain_gui)
  else()
    target_link_libraries(${name} PRIVATE cxtestmain_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(TARGET cxtestpch AND NOT ARG_NO_PCH)
    target_precompile_headers(${name} REUSE_FROM cxtestpch)
  endif()
  cx_warnings(${name})
  # Test tables give only the fields a case needs; the rest keep their defaults.
  target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
  if(CX_TESTS_PER_CASE)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  else()
    cx_add_suites(${name})
  endif()
endfunction()

# cx_add_suites(target)
# Adds, when ctest starts, one ctest test per GoogleTest suite of the program,
# named "<program>:<suite>" (ctest -R <suite>). Listed again whenever the program is
# rebuilt. A suite whose every case skipped itself is reported as skipped.
set(CX_ADD_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CxAddSuites.cmake)
function(cx_add_suites target)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"if(EXISTS [==[$<TARGET_FILE:${target}>]==])
  if(NOT EXISTS [==[${base}_tests.cmake]==] OR
     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR
     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN [==[${CX_ADD_SUITES_SCRIPT}]==])
    set(CX_EXE [==[$<TARGET_FILE:${target}>]==])
    set(CX_NAME [==[${target}]==])
    set(CX_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(CX_ENV [==[QT_QPA_PLATFORM=offscreen]==])
    set(CX_TIMEOUT 60)
    set(CX_SKIP_CODE 77)
    set(CX_TESTS_FILE [==[${base}_tests.cmake]==])
    include([==[${CX_ADD_SUITES_SCRIPT}]==])
  endif()
  include([==[${base}_tests.cmake]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# cx_add_benchmark(name SOURCES ... LIBS ...)
# Benchmarks are run by hand, never by ctest. They are left out of the default
# build, which the test command runs; `ninja benchmarks` builds them all.
if(NOT TARGET benchmarks)
  add_custom_target(benchmarks)
endif()
function(cx_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  add_dependencies(benchmarks ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  cx_warnings(${name})
endfunction()

# cx_add_fuzzer(name SOURCES ... LIBS ...)
# A libFuzzer target; built only in the clang fuzzing build (CX_BUILD_FUZZERS=ON).
# Its corpus, with every input that once crashed, lives in tests/fuzz/corpus/<name>/.
function(cx_add_fuzzer name)
  if(NOT CX_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Headers by their path from the top, the tests' shared ones (tests/support/) too.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY CX_FUZZERS ${name})
endfunction()
