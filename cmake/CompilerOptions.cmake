# Warnings are errors in every target of the project.
add_library(rze_compiler_options INTERFACE)
target_compile_options(rze_compiler_options INTERFACE -Wall -Wextra -Wpedantic -Werror)

if(RZE_SANITIZE)
    target_compile_options(rze_compiler_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(rze_compiler_options INTERFACE -fsanitize=address,undefined)
endif()
