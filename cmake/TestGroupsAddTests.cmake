# Run by CTest as it reads a test binary's include file (tests/CMakeLists.txt, tonvale_test_groups): lists
# the binary's tests and writes CTest's entries for them to CTEST_FILE. A test suite is one entry, its tests
# run in one process (the test main resets the statics and data folders between them), in chunks of at most
# MAX_GROUP tests; the suites named in SPLIT ("*" for all) have one entry a test, for their tests are long.
# Every process starts the sanitized shared libraries, a fixed cost of its own: fewer processes, less cost.
#
# Inputs: EXECUTABLE, PREFIX, TIMEOUT, WORKING_DIR, CTEST_FILE, SPLIT, MAX_GROUP, DISCOVERY_TIMEOUT.
cmake_policy(VERSION 3.25)

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIR}"
    TIMEOUT ${DISCOVERY_TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_error
    RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listing}${listing_error}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    # "  # GetParam() = ..." and "  # TypeParam = ..." follow a name on its line.
    string(REGEX REPLACE " +#.*$" "" line "${line}")
    if(line STREQUAL "")
        continue()
    endif()
    if(line MATCHES "^  +(.+)$")
        list(APPEND tests_of_${suite} "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        string(MAKE_C_IDENTIFIER "${suite}" suite_id)
        set(suite "${suite_id}")
        set(name_of_${suite} "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(tests_of_${suite} "")
    endif()
endforeach()

set(script "")
set(skip [==[\[  SKIPPED \]]==])
macro(add_entry name filter single)
    string(APPEND script "add_test([=[${PREFIX}${name}]=] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n")
    # A lone test's skip is the entry's; in a group a skipped test is one line of its output, and the others
    # still pass or fail the entry.
    if(${single})
        string(APPEND script "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] TIMEOUT ${TIMEOUT} SKIP_REGULAR_EXPRESSION [==[${skip}]==])\n")
    else()
        string(APPEND script "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] TIMEOUT ${TIMEOUT})\n")
    endif()
endmacro()

foreach(suite IN LISTS suites)
    set(suite_name "${name_of_${suite}}")
    set(tests "${tests_of_${suite}}")
    list(LENGTH tests count)
    if(SPLIT STREQUAL "*" OR "${suite_name}" IN_LIST SPLIT OR count EQUAL 1)
        foreach(test IN LISTS tests)
            add_entry("${suite_name}.${test}" "${suite_name}.${test}" TRUE)
        endforeach()
    elseif(count LESS_EQUAL MAX_GROUP)
        add_entry("${suite_name}" "${suite_name}.*" FALSE)
    else()
        set(chunk 0)
        set(filter "")
        set(in_chunk 0)
        foreach(test IN LISTS tests)
            if(filter STREQUAL "")
                set(filter "${suite_name}.${test}")
            else()
                string(APPEND filter ":${suite_name}.${test}")
            endif()
            math(EXPR in_chunk "${in_chunk} + 1")
            if(in_chunk EQUAL MAX_GROUP)
                math(EXPR chunk "${chunk} + 1")
                add_entry("${suite_name}.part${chunk}" "${filter}" FALSE)
                set(filter "")
                set(in_chunk 0)
            endif()
        endforeach()
        if(NOT filter STREQUAL "")
            math(EXPR chunk "${chunk} + 1")
            add_entry("${suite_name}.part${chunk}" "${filter}" FALSE)
        endif()
    endif()
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
