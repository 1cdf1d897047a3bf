# Cost-balanced batches for the test binaries (cmake/CostBatches.cmake): each test source's CPU seconds
# alone are kept in cmake/TestUnitCosts.cmake (`scripts/build-cost.sh --test-costs DIR`). A binary's
# sources are packed, in order, into batches within TONVALE_TEST_BATCH_SECONDS: a unit's fixed cost
# (TONVALE_TEST_UNIT_BASE: the precompiled header, the test framework) once, plus what each source costs
# beyond it; a source not measured yet counts as TONVALE_TEST_DEFAULT_COST.

include(${CMAKE_CURRENT_LIST_DIR}/CostBatches.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TestUnitCosts.cmake)
set(TONVALE_TEST_BATCH_SECONDS 15 CACHE STRING "Estimated CPU seconds of one batch of a test binary")
set(TONVALE_TEST_UNIT_BASE 1 CACHE STRING "CPU seconds of a test unit with nothing in it, counted low")
set(TONVALE_TEST_DEFAULT_COST 8 CACHE STRING "CPU seconds counted for a test source not measured yet")
tonvale_read_unit_costs(test ${tonvale_test_unit_costs})

# Puts each of `sources` (under `root`) of `target` into a batch by their measured costs.
function(tonvale_test_batches target root)
    math(EXPR budget "${TONVALE_TEST_BATCH_SECONDS} * 10")
    math(EXPR base "${TONVALE_TEST_UNIT_BASE} * 10")
    math(EXPR default "${TONVALE_TEST_DEFAULT_COST} * 10")
    tonvale_cost_batches(${target} ${root} test ${budget} ${base} ${default} FALSE ${ARGN})
endfunction()
