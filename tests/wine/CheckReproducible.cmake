# Fails unless a second build of kubro.exe, from the same sources reached by
# another path and built in another folder, is byte for byte the EXE given:
# nothing of the time, the folders or the machine's state may get into it.
#   cmake -DSOURCE=... -DEXE=... -DSECOND=... -DTOOLCHAIN=... -DBUILD_TYPE=...
#         -DDRAW=... -P CheckReproducible.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SECOND})
file(MAKE_DIRECTORY ${SECOND})
# The same sources under another name, so that a path written into the
# program would differ.
file(CREATE_LINK ${SOURCE} ${SECOND}/sources SYMBOLIC)
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SECOND}/sources -B ${SECOND}/build --toolchain ${TOOLCHAIN}
            -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DKUBRO_TESTS=OFF -DKUBRO_DRAW_PICTURES=${DRAW}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
if(NOT failed)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${SECOND}/build --target kubro
                    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
endif()
if(failed)
    message(FATAL_ERROR "the second build failed:\n${log}")
endif()
set(again ${SECOND}/build/kubro.exe)
file(SHA256 ${EXE} first)
file(SHA256 ${again} second)
if(NOT first STREQUAL second)
    file(SIZE ${EXE} first_size)
    file(SIZE ${again} second_size)
    message(FATAL_ERROR "two builds of kubro.exe differ:\n  ${EXE}: ${first_size} bytes, SHA-256 ${first}\n"
                        "  ${again}: ${second_size} bytes, SHA-256 ${second}\n"
                        "(cmp -l shows where; the PE header's time stamp is at offset 8 of the header)")
endif()
file(REMOVE_RECURSE ${SECOND})
message(STATUS "kubro.exe built twice: the same bytes, SHA-256 ${first}")
