# Start-up figures of the whole program beside a minimal Qt window, built
# with the same compiler and flags: run bench/startup.sh.
qt_add_executable(startup_minimal startup_minimal.cpp)
target_link_libraries(startup_minimal PRIVATE Qt6::Widgets)

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(XCB_DAMAGE QUIET IMPORTED_TARGET xcb xcb-damage)
    if(XCB_DAMAGE_FOUND)
        add_executable(startup_watch startupwatch.cpp)
        target_link_libraries(startup_watch PRIVATE PkgConfig::XCB_DAMAGE)
        set_target_properties(startup_watch PROPERTIES AUTOMOC OFF)
    endif()
endif()
