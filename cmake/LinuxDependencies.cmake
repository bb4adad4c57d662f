# The system's own libraries, under the names that WindowsDependencies.cmake gives its builds of them.
find_package(PkgConfig REQUIRED)

function(system_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Dependency::${name} ALIAS PkgConfig::${name})
endfunction()

system_library(glew glew gl)
system_library(png libpng)
system_library(portaudio portaudio-2.0)
system_library(sdl sdl2)
system_library(vorbis vorbisfile vorbis ogg)
system_library(vorbisenc vorbisenc vorbis ogg)
system_library(x11 x11)
