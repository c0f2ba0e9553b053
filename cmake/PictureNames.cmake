# How the program names a picture drawn for a screen of another pixel ratio
# among its resources: NAME itself at 1, NAME_2X at 2, NAME_1_25X at 1.25 —
# letters, digits and underscores only, as every platform's resources allow.
# The embedding of the pictures and the layer's table of them both take the
# name from here.
function(kubro_picture_suffix out ratio)
    if(ratio STREQUAL "1")
        set(${out} "" PARENT_SCOPE)
    else()
        string(REPLACE "." "_" suffix "_${ratio}X")
        set(${out} ${suffix} PARENT_SCOPE)
    endif()
endfunction()
