# The kinds of target that the folders declare.

include(GoogleTest)

# snapquilt_library(<name> [QT] SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# One folder under src/. QT runs moc over it.
function(snapquilt_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_compile_definitions(${name} PUBLIC QT_DISABLE_DEPRECATED_BEFORE=0x060400)
    endif()
endfunction()

# snapquilt_test(<name> [QT] [THREADED] SOURCES <file>... LIBRARIES <library>...)
#
# A test program; CTest runs each of its tests as a process of its own. QT gives it an offscreen
# application with private settings and folders. THREADED also runs it under the tsan preset.
add_custom_target(threaded_tests)
function(snapquilt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT;THREADED" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock)
    if(arg_QT)
        target_link_libraries(${name} PRIVATE qt_test_main)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()

    set(label ${name})
    if(arg_THREADED)
        set(label ${name}-threaded)
        add_dependencies(threaded_tests ${name})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()
