# The warnings of our own code, which builds without any. Under CI (which sets CI=true) a warning
# fails the build, so that none lands; at a desk it stays a warning, so that a new compiler's new
# warning does not stop someone in the middle of a change. Not a cached default, like KV_VERSION:
# `CI=true make test` in a tree configured at a desk turns it on; -DKV_WERROR=ON|OFF decides
# for good.
if(NOT DEFINED KV_WERROR)
    if("$ENV{CI}")
        set(KV_WERROR ON)
    else()
        set(KV_WERROR OFF)
    endif()
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wconversion)
if(KV_WERROR)
    add_compile_options(-Werror)
endif()
# GCC 12 warns of overlapping copies in `"text" + std::string` at -O2 where there are none
# (GCC bug 105329); the warning is fixed in GCC 13.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()
