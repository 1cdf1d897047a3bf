# Cost-balanced batches for the test binaries. A test unit's compile time follows the code it asks the
# compiler to generate (its tests' expansions and the product and kit templates it instantiates), which
# neither its length nor its includes foretell, so each test source's CPU seconds compiled alone are
# measured (cmake/TestUnitCosts.cmake, written by `scripts/build-cost.sh --test-costs DIR`). The sources of
# a binary are packed, in order, into batches whose estimate stays within TONVALE_TEST_BATCH_SECONDS: a
# unit's fixed cost (TONVALE_TEST_UNIT_BASE: the precompiled header, the test framework) once, plus what
# each source costs beyond it. A source heavier than that compiles alone; a source not measured yet counts
# as TONVALE_TEST_DEFAULT_COST, so new test files join a batch with no list to edit.

include(${CMAKE_CURRENT_LIST_DIR}/TestUnitCosts.cmake)
set(TONVALE_TEST_BATCH_SECONDS 15 CACHE STRING "Estimated CPU seconds of one batch of a test binary")
set(TONVALE_TEST_UNIT_BASE 1 CACHE STRING "CPU seconds of a test unit with nothing in it, counted low")
set(TONVALE_TEST_DEFAULT_COST 8 CACHE STRING "CPU seconds counted for a test source not measured yet")
foreach(entry IN LISTS tonvale_test_unit_costs)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 path)
    list(GET entry 1 tenths)
    set(tonvale_test_cost_${path} ${tenths})
endforeach()

# Puts each of `sources` (under `root`) of `target` into a batch (UNITY_GROUP) by their measured costs,
# in tenths of a second.
function(tonvale_test_batches target root)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    math(EXPR budget "${TONVALE_TEST_BATCH_SECONDS} * 10")
    math(EXPR base "${TONVALE_TEST_UNIT_BASE} * 10")
    set(batch 0)
    set(estimate 0)
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH path ${root} ${source})
        if(DEFINED tonvale_test_cost_${path})
            set(cost ${tonvale_test_cost_${path}})
        else()
            math(EXPR cost "${TONVALE_TEST_DEFAULT_COST} * 10")
        endif()
        # What it adds to a batch: its cost beyond a unit's own, and half a second at the least.
        math(EXPR extra "${cost} - ${base}")
        if(extra LESS 5)
            set(extra 5)
        endif()
        math(EXPR total "${estimate} + ${extra}")
        if(estimate GREATER 0 AND total GREATER budget)
            math(EXPR batch "${batch} + 1")
            math(EXPR estimate "${base} + ${extra}")
        elseif(estimate EQUAL 0)
            math(EXPR estimate "${base} + ${extra}")
        else()
            set(estimate ${total})
        endif()
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${batch}")
        if(TONVALE_TEST_BATCH_LOG)
            message(STATUS "test batch ${target}_${batch}: ${cost} ${path}")
        endif()
    endforeach()
endfunction()
