# GoogleTest for the test programs, and kv_discover_tests() to register their tests with CTest.
#
# Natively the tests link Debian's prebuilt libgtest. For Windows it is built from Debian's
# sources with the same compiler, since a library built for Linux cannot link into a .exe.
if(CMAKE_CROSSCOMPILING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Tests are named as GoogleTest names them: the "pretty" names would append the bytes of each
# parameter, pointers among them, so that names change from run to run. Each test carries the name
# of its program as a label, for `ctest -L` to run the tests of some programs only.
function(kv_discover_tests target)
    if(CMAKE_CROSSCOMPILING)
        # Listing the tests at build time would start Wine inside the build; at test time the
        # first listing also creates the Wine prefix, which takes far longer than the default
        # five seconds allow.
        gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
                             PROPERTIES LABELS ${target})
    else()
        gtest_discover_tests(${target} NO_PRETTY_VALUES PROPERTIES LABELS ${target})
    endif()
endfunction()
