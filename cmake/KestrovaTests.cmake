include(GoogleTest)

# The seconds one test may run. The tests of the sanitizer build
# (scripts/sanitize.sh) run some four times slower, and it gives them more.
set(KESTROVA_TEST_TIMEOUT 120 CACHE STRING "Seconds one test may run")

# kestrova_add_test(<name> SOURCES <files...> [LIBS <libs...>])
# One test executable. Every test runs headless with the offscreen platform, a
# pinned locale and its own temporary program folder and settings (see
# tests/support).
function(kestrova_add_test name)
    cmake_parse_arguments(KT "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${KT_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE kestrova_testsupport ${KT_LIBS})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                   ENVIRONMENT_MODIFICATION "KESTROVA_DB_PASSWORD=unset:"
                   TIMEOUT ${KESTROVA_TEST_TIMEOUT})
endfunction()
