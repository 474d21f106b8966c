# Run by ctest before the tests start: lists a test program's cases and adds one
# ctest test per GoogleTest suite, "<program>:<suite>", run as
# --gtest_filter=<suite>.*, so that the program's start-up (application object,
# fonts, database templates) is paid once a suite instead of once a case. The
# suite's output names each failed case.
#
# Expects CX_EXE, CX_NAME, CX_WORKDIR, CX_ENV, CX_TIMEOUT, CX_TESTS_FILE, CX_SKIP_CODE.

execute_process(COMMAND "${CX_EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${CX_WORKDIR}"
  TIMEOUT ${CX_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  message(FATAL_ERROR "Listing the cases of ${CX_EXE} failed (${listing_result}):\n"
                      "${listing}${listing_errors}")
endif()

set(script "")
set(suite "")
set(cases 0)
# A suite's line is "Suite." (or "Prefix/Suite/0." with a "# ..." comment);
# its cases follow, indented.
macro(cx_flush_suite)
  if(NOT suite STREQUAL "" AND cases GREATER 0)
    set(test "${CX_NAME}:${suite}")
    string(APPEND script
      "add_test([==[${test}]==] [==[${CX_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${test}]==] PROPERTIES"
      " WORKING_DIRECTORY [==[${CX_WORKDIR}]==]"
      " ENVIRONMENT [==[${CX_ENV}]==]"
      " SKIP_RETURN_CODE ${CX_SKIP_CODE}"
      # Suites of more cases start first, so a long one is less often left
      # running alone at the end (ctest has no times yet in a fresh build).
      " COST ${cases})\n")
    if(suite MATCHES "(^|/)DISABLED_")
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
  endif()
  set(cases 0)
endmacro()

# Value comments may hold anything; only names matter here.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    # Taken before the flush, whose own match would clear it.
    set(next_suite "${CMAKE_MATCH_1}")
    cx_flush_suite()
    set(suite "${next_suite}")
  elseif(line MATCHES "^  ([^ ]+)")
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      math(EXPR cases "${cases} + 1")
    endif()
  endif()
endforeach()
cx_flush_suite()

file(WRITE "${CX_TESTS_FILE}" "${script}")
