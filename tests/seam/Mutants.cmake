# The seam's mutants of a platform's backend as tests of its build, for the
# platforms whose seam_tests runs only under their own (Wine, a browser):
# PLATFORM_mutants_built makes the mutants' programs in mutants/, each a
# seam_tests from a copy of the sources broken by one mutant
# (tests/seam/build-mutants), at the lowest priority, through the compiler
# cache the build's is; then a test for each mutant, named after it, runs its
# program as RUN says, the mutant's folder in place of <MUTANT>, and passes
# only when the test the mutant names fails (tests/seam/catch-mutant).
# SETTINGS are the mutants' build's, FIXTURES and PROPERTIES the tests'.
#   kubro_seam_mutant_tests(PLATFORM p LABEL l [SETTINGS ...] RUN ... [FIXTURES ...] [PROPERTIES ...])
function(kubro_seam_mutant_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PLATFORM;LABEL" "SETTINGS;RUN;FIXTURES;PROPERTIES")
    set(scripts ${PROJECT_SOURCE_DIR}/tests/seam)
    set(folder ${PROJECT_BINARY_DIR}/mutants)
    set(settings ${arg_SETTINGS} -DKUBRO_BENCHMARKS=OFF)
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        list(APPEND settings -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    set(built ${arg_PLATFORM}_mutants)
    add_test(NAME ${built}_built COMMAND nice -n 19 ${scripts}/build-mutants ${arg_PLATFORM} ${folder} ${settings})
    set_tests_properties(${built}_built PROPERTIES FIXTURES_SETUP ${built} LABELS ${arg_LABEL} TIMEOUT 900)
    file(GLOB mutants CONFIGURE_DEPENDS ${scripts}/mutants/${arg_PLATFORM}-*.patch)
    foreach(mutant IN LISTS mutants)
        get_filename_component(name ${mutant} NAME_WE)
        string(REPLACE "<MUTANT>" ${folder}/${name} run "${arg_RUN}")
        add_test(NAME ${name} COMMAND ${scripts}/catch-mutant ${mutant} ${run})
        set_tests_properties(${name} PROPERTIES
            LABELS ${arg_LABEL} FIXTURES_REQUIRED "${arg_FIXTURES};${built}" ${arg_PROPERTIES})
    endforeach()
endfunction()
