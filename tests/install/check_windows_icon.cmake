# Checks that the icon file ICO holds the picture PNG, unchanged, as its one image: an icon
# directory of one 256 x 256 entry of 32 bits per pixel whose data is the PNG file's bytes.
# Usage: cmake -DPNG=... -DICO=... -P check_windows_icon.cmake
file(READ "${PNG}" png HEX)
file(READ "${ICO}" ico HEX)
file(SIZE "${PNG}" png_size)

# A number as the icon file stores it: little-endian, in `bytes` bytes, as lower-case hex.
function(little_endian_hex out value bytes)
    set(hex "")
    foreach(i RANGE 1 ${bytes})
        math(EXPR byte "${value} % 256")
        math(EXPR value "${value} / 256")
        math(EXPR byte_hex "${byte}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${byte_hex}" 2 -1 digits)
        string(LENGTH "${digits}" length)
        if(length LESS 2)
            set(digits "0${digits}")
        endif()
        string(APPEND hex "${digits}")
    endforeach()
    string(TOLOWER "${hex}" hex)
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

little_endian_hex(size_hex ${png_size} 4)
# Reserved 0, type 1 (icon), one image; 256 x 256 (written 0 x 0), no palette, 1 plane, 32 bits,
# size, offset 22.
set(expected "000001000100" "00000000" "0100" "2000" "${size_hex}" "16000000" "${png}")
string(JOIN "" expected ${expected})
if(NOT ico STREQUAL expected)
    message(FATAL_ERROR "${ICO} does not hold ${PNG} as its one image: run scripts/windows-icon.sh")
endif()
