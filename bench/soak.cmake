# Memory left behind by opening and closing the windows: run build/bench/soak.
qt_add_executable(soak soak.cpp)
target_link_libraries(soak PRIVATE shell_ui)
target_include_directories(soak PRIVATE ${PROJECT_SOURCE_DIR})
