# Cost-balanced batches for the product's libraries (cmake/CostBatches.cmake): each batched source's CPU
# seconds alone are kept in cmake/SourceUnitCosts.cmake (`scripts/build-cost.sh --source-costs DIR`). A
# folder's sources are packed, in order, into batches whose sources' costs add up to no more than
# TONVALE_SOURCE_BATCH_SECONDS, and a batch holds one folder's sources only, so a file-local name need
# only be unique within its folder; a source not measured yet counts as TONVALE_SOURCE_DEFAULT_COST.
# The sum runs above a batch's own cost, as the templates its sources share are compiled once in it: a
# batch takes 0.55 to 0.75 of it (batches of 8 whose sources took 39.5 and 47.9 s alone took 22.5 and
# 28.5 s; of 7 and 6 sources, 21.0 and 20.2 s alone, 15.5 and 15.1 s), so 18 keeps a batch under 15 s.

include(${CMAKE_CURRENT_LIST_DIR}/CostBatches.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceUnitCosts.cmake)
set(TONVALE_SOURCE_BATCH_SECONDS 18 CACHE STRING "Sum of the CPU seconds alone of the sources of one batch of a product library")
set(TONVALE_SOURCE_UNIT_BASE 0 CACHE STRING "CPU seconds of a product unit with nothing in it, counted low")
set(TONVALE_SOURCE_DEFAULT_COST 2 CACHE STRING "CPU seconds counted for a product source not measured yet")
tonvale_read_unit_costs(source ${tonvale_source_unit_costs})

# Puts the batched .cpp sources (under `root`) of `target` into batches by their measured costs.
function(tonvale_source_batches target root)
    get_target_property(sources ${target} SOURCES)
    set(batched "")
    foreach(source IN LISTS sources)
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(source MATCHES "\\.cpp$" AND NOT skip)
            list(APPEND batched ${source})
        endif()
    endforeach()
    math(EXPR budget "${TONVALE_SOURCE_BATCH_SECONDS} * 10")
    math(EXPR base "${TONVALE_SOURCE_UNIT_BASE} * 10")
    math(EXPR default "${TONVALE_SOURCE_DEFAULT_COST} * 10")
    tonvale_cost_batches(${target} ${root} source ${budget} ${base} ${default} TRUE ${batched})
endfunction()
