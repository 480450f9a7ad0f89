# What the window and launcher tests share: fake system services and recording peers. The
# benchmarks of the window take the fakes too.
add_library(kv_window_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/fakes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recorders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_rig.cpp
)
target_include_directories(kv_window_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_window_test_support PUBLIC kv_window)
