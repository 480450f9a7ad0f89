# The generated menus and the menu folder of the refresh benchmarks, for the native benchmarks
# and the Windows one alike.
add_library(kv_bench_menus STATIC
    ${CMAKE_CURRENT_LIST_DIR}/generated_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/refresh_menu.cpp
)
target_include_directories(kv_bench_menus PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_bench_menus PUBLIC kv_window)
