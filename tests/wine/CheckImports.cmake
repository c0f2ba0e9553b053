# Fails unless the executable EXE imports DLLs that come with Windows only:
# it must run from its own folder, with no DLL of the compiler's beside it.
#   cmake -DOBJDUMP=... -DEXE=... -P CheckImports.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
if(NOT lines)
    message(FATAL_ERROR "no imports found in ${EXE}")
endif()
# DLLs of Windows itself that a program like ours may use.
set(windows ADVAPI32 COMCTL32 COMDLG32 GDI32 KERNEL32 MSVCRT OLE32 OLEAUT32 SHELL32 SHLWAPI UCRTBASE USER32 VERSION
    WINDOWSCODECS)
set(strangers "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "DLL Name: ([^ ]+)\\.[dD][lL][lL].*" "\\1" name "${line}")
    string(TOUPPER "${name}" name)
    list(APPEND found ${name})
    if(NOT name IN_LIST windows)
        list(APPEND strangers ${name})
    endif()
endforeach()
if(strangers)
    message(FATAL_ERROR "${EXE} imports DLLs that are not Windows' own: ${strangers}")
endif()
list(JOIN found ", " found)
message(STATUS "${EXE} imports ${found}")
