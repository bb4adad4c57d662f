# How all of our own code is compiled.
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -fno-exceptions -fno-rtti
    -ffp-contract=off # a replay gives the same bits on every build
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast -Wcast-qual
    -Wmissing-declarations -Wundef -Wvla -Wno-missing-field-initializers
    $<$<BOOL:${DRENCHFALL_WERROR}>:-Werror>>)

# MinGW's own printf family stands in for the system's, so that %zu and %g print alike on every build.
if(WIN32)
    set(SYSTEM_FOLDER windows)
    target_compile_definitions(options INTERFACE __USE_MINGW_ANSI_STDIO=1 PRINTF_DIALECT=gnu_printf)
else()
    set(SYSTEM_FOLDER linux)
    target_compile_definitions(options INTERFACE PRINTF_DIALECT=printf)
endif()

if(DRENCHFALL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(options INTERFACE ${sanitizers} $<$<BOOL:${DRENCHFALL_FUZZ}>:-fsanitize=fuzzer-no-link>)
    target_link_options(options INTERFACE ${sanitizers})
endif()

# Sets `result` to the source files that lie directly in the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# drenchfall_library(<name> FOLDERS <folder>... [LIBRARIES <library>...])
function(drenchfall_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
    sources_in(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC options ${arg_LIBRARIES})
endfunction()

# drenchfall_program(<name> [FOLDERS <folder>...] [SOURCES <file>...] [LIBRARIES <library>...])
function(drenchfall_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;LIBRARIES")
    if(arg_FOLDERS)
        sources_in(sources ${arg_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE options ${arg_LIBRARIES})
endfunction()

# drenchfall_back_end(<name> FOLDERS <folder>... [LIBRARIES <library>...])
# A library that is linked whole and ahead of the others, because the libraries beneath it call back into it.
function(drenchfall_back_end name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
    sources_in(sources ${arg_FOLDERS})
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC options ${arg_LIBRARIES})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> options ${arg_LIBRARIES})
endfunction()
