# Integer overflow wraps and floating-point expressions are never contracted,
# so arithmetic gives the same results on every build.
add_compile_options(-Wall -Wextra -fwrapv -ffp-contract=off)

if(TONVALE_SANITIZE)
    set(tonvale_sanitizers -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${tonvale_sanitizers})
    add_link_options(${tonvale_sanitizers})
endif()

# A batched source is included from its unity file, so GCC takes its anonymous-namespace types for a
# header's and warns about every test fixture; the warning says nothing about the code itself.
if(TONVALE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
endif()

# lld links the large sanitizer binaries in a fraction of the time of the default linker.
find_program(TONVALE_LLD ld.lld)
if(TONVALE_LLD)
    add_link_options(-fuse-ld=lld)
endif()
