# Unity batches packed by measured cost. A unit's compile time follows the code it asks the compiler to
# generate (the expansions and templates it instantiates), which neither its length nor its includes
# foretell, so each source's CPU seconds compiled alone are measured (`scripts/build-cost.sh --test-costs`
# and `--source-costs`) and kept in a table. Sources are packed, in order, into batches whose estimate
# stays within a budget: a unit's fixed cost once, plus what each source costs beyond it (half a second
# at the least). A source heavier than the budget compiles alone; a source not in the table counts a
# default, so new files join a batch with no list to edit.

# Reads `entries` (path=tenths of a second) into variables tonvale_cost_<table>_<path>.
macro(tonvale_read_unit_costs table)
    foreach(entry IN ITEMS ${ARGN})
        string(REPLACE "=" ";" entry "${entry}")
        list(GET entry 0 path)
        list(GET entry 1 tenths)
        set(tonvale_cost_${table}_${path} ${tenths})
    endforeach()
endmacro()

# Puts each of `sources` (under `root`) of `target` into a batch (UNITY_GROUP) by the costs of `table`.
# `budget`, `base` and `default` are in tenths of a second; with `by_folder` a batch holds the sources of
# one folder only.
function(tonvale_cost_batches target root table budget base default by_folder)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    set(batch 0)
    set(estimate 0)
    set(folder "")
    set(sources ${ARGN})
    if(by_folder)
        # Each folder's sources together: a folder's own files and its subfolders' interleave by name.
        set(keyed "")
        foreach(source IN LISTS sources)
            get_filename_component(source_folder ${source} DIRECTORY)
            list(APPEND keyed "${source_folder}|${source}")
        endforeach()
        list(SORT keyed)
        list(TRANSFORM keyed REPLACE "^[^|]*\\|" "")
        set(sources ${keyed})
    endif()
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path ${root} ${source})
        if(DEFINED tonvale_cost_${table}_${path})
            set(cost ${tonvale_cost_${table}_${path}})
        else()
            set(cost ${default})
        endif()
        get_filename_component(source_folder ${path} DIRECTORY)
        # What it adds to a batch: its cost beyond a unit's own, and half a second at the least.
        math(EXPR extra "${cost} - ${base}")
        if(extra LESS 5)
            set(extra 5)
        endif()
        math(EXPR total "${estimate} + ${extra}")
        if(estimate GREATER 0 AND (total GREATER budget OR (by_folder AND NOT source_folder STREQUAL folder)))
            math(EXPR batch "${batch} + 1")
            math(EXPR estimate "${base} + ${extra}")
        elseif(estimate EQUAL 0)
            math(EXPR estimate "${base} + ${extra}")
        else()
            set(estimate ${total})
        endif()
        set(folder "${source_folder}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${batch}")
        if(TONVALE_BATCH_LOG)
            message(STATUS "batch ${target}_${batch}: ${cost} ${path}")
        endif()
    endforeach()
endfunction()
