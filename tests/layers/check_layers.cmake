# Fails when a folder includes a header of a folder above it: the engine and the file code are
# QtCore only and know nothing of the windows or the sound, and the sound knows nothing of the
# game. Every library puts the whole source root on its include path, so only this stops it.
# Usage: cmake -DSOURCE_DIR=<the source root> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# What each folder may include, besides its own headers.
set(allowed_records)
set(allowed_engine records)
set(allowed_sound)
set(layers records engine sound ui)

set(faults)
foreach(folder records engine sound)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" top "${header}")
            # A path up and out of the folder is a way round the rule.
            if(header MATCHES "\\.\\./" OR (top IN_LIST layers AND NOT top STREQUAL folder
                                            AND NOT top IN_LIST allowed_${folder}))
                list(APPEND faults "${source}: ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "headers from a folder above:\n  ${listed}")
endif()
message(STATUS "records, engine and sound include nothing from above them")
