# Debian has no Windows builds of our dependencies, so they are built here, statically, from its source packages.
set(DEPENDENCY_SOURCES ${PROJECT_SOURCE_DIR}/build/dependencies)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/support/fetch-sources ${DEPENDENCY_SOURCES}
                COMMAND_ERROR_IS_FATAL ANY)

# source_library(<name> <package> FILES <pattern>... [EXCEPT <regex>] [INCLUDES <folder>...] [LIBRARIES <library>...])
function(source_library name package)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "FILES;INCLUDES;LIBRARIES")
    list(TRANSFORM arg_FILES PREPEND ${DEPENDENCY_SOURCES}/${package}/)
    list(TRANSFORM arg_INCLUDES PREPEND ${DEPENDENCY_SOURCES}/${package}/)
    file(GLOB sources ${arg_FILES})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    add_library(Dependency::${name} ALIAS ${name})
    target_include_directories(${name} SYSTEM PUBLIC ${arg_INCLUDES})
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    target_compile_options(${name} PRIVATE -w -O2)
endfunction()

source_library(zlib zlib FILES *.c EXCEPT "/gz[a-z]+\\.c$" INCLUDES .)

source_library(png libpng1.6 FILES png*.c EXCEPT "pngtest\\.c$" INCLUDES . LIBRARIES zlib)
configure_file(${DEPENDENCY_SOURCES}/libpng1.6/scripts/pnglibconf.h.prebuilt png/pnglibconf.h COPYONLY)
target_include_directories(png SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/png)

source_library(ogg libogg FILES src/*.c INCLUDES include)
source_library(vorbis libvorbis FILES lib/*.c EXCEPT "/(psytune|barkmel|tone|vorbisenc)\\.c$" INCLUDES include
               LIBRARIES ogg)
source_library(vorbisenc libvorbis FILES lib/vorbisenc.c INCLUDES lib LIBRARIES vorbis)

source_library(glew glew FILES src/glew.c INCLUDES include LIBRARIES opengl32)
target_compile_definitions(glew PUBLIC GLEW_STATIC GLEW_NO_GLU)

source_library(portaudio portaudio19
               FILES src/common/*.c src/hostapi/wmme/pa_win_wmme.c src/os/win/pa_win_hostapis.c
                     src/os/win/pa_win_util.c src/os/win/pa_win_waveformat.c
               INCLUDES include src/common src/os/win LIBRARIES winmm)
target_compile_definitions(portaudio PRIVATE PA_USE_WMME=1)
