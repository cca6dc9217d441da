# KESTROVA_ENGINE_LIBRARY: the soname of the SQLCipher library that pkg-config
# found, the name the store loads the engine by on its first use
# (src/store/Engine.h). The system's loader searches for it as it would for a
# linked library, so the program finds the same file it was built against.
set(KESTROVA_ENGINE_FILE "")
foreach(library IN LISTS SQLCIPHER_LINK_LIBRARIES)
    get_filename_component(name "${library}" NAME)
    if(name MATCHES "^libsqlcipher\\.so")
        set(KESTROVA_ENGINE_FILE "${library}")
    endif()
endforeach()
if(NOT KESTROVA_ENGINE_FILE)
    message(FATAL_ERROR "The SQLCipher shared library was not found among the libraries "
                        "pkg-config names for sqlcipher (${SQLCIPHER_LINK_LIBRARIES}).")
endif()

set(KESTROVA_ENGINE_LIBRARY "")
if(CMAKE_OBJDUMP)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${KESTROVA_ENGINE_FILE}"
                    OUTPUT_VARIABLE engine_headers ERROR_QUIET RESULT_VARIABLE engine_dumped)
    if(engine_dumped EQUAL 0 AND engine_headers MATCHES "\n[ \t]*SONAME[ \t]+([^ \t\r\n]+)")
        set(KESTROVA_ENGINE_LIBRARY "${CMAKE_MATCH_1}")
    endif()
endif()
if(NOT KESTROVA_ENGINE_LIBRARY)
    message(FATAL_ERROR "Could not read the soname of ${KESTROVA_ENGINE_FILE} (with objdump: "
                        "'${CMAKE_OBJDUMP}'); the program loads the database engine by that name.")
endif()
message(STATUS "Database engine: ${KESTROVA_ENGINE_LIBRARY} (${KESTROVA_ENGINE_FILE})")
