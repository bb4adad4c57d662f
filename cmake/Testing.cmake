if(WIN32)
    set(googletest /usr/src/googletest/googletest)
    add_library(gtest STATIC ${googletest}/src/gtest-all.cc)
    target_include_directories(gtest SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
    add_library(gtest_main STATIC ${googletest}/src/gtest_main.cc)
    target_link_libraries(gtest_main PUBLIC gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
else()
    find_package(GTest REQUIRED)
endif()

# Prefixes for a test's command line: a private X server or sound server, and on Windows builds a private Wine session.
set(WITH_DISPLAY ${PROJECT_SOURCE_DIR}/scripts/support/with-display)
set(WITH_SOUND ${PROJECT_SOURCE_DIR}/scripts/support/with-sound)
if(WIN32)
    set(WITH_WINE ${PROJECT_SOURCE_DIR}/scripts/support/with-wine)
    set(WINE wine)
endif()

# drenchfall_test(<name> [DISPLAY] [SOUND] <the arguments of drenchfall_program>)
# One GoogleTest program, run whole from the repository's root, since Wine is slow to start for each case.
function(drenchfall_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY;SOUND" "" "")
    drenchfall_program(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main)
    if(arg_DISPLAY)
        set(display ${WITH_DISPLAY})
    endif()
    if(arg_SOUND)
        set(sound ${WITH_SOUND})
    endif()
    add_test(NAME ${name} COMMAND ${display} ${sound} ${WITH_WINE} ${WINE} $<TARGET_FILE:${name}> --gtest_brief=1
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# drenchfall_window_test(<name> <script> <program>)
# A script that drives the program's real window with tests/support/window/driver.sh. Its argument is the program.
function(drenchfall_window_test name script program)
    add_test(NAME ${name}
             COMMAND ${WITH_DISPLAY} ${WITH_WINE} ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:${program}>
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES COST 100) # they play in real time, so they start first
endfunction()
