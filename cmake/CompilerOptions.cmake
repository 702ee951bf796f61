# Warnings in every target of the project. They are errors where RZE_WARNINGS_AS_ERRORS is on,
# as the presets turn it on; a plain configure leaves it off, so that a newer compiler's new
# warnings do not stop a packager's build.
add_library(rze_compiler_options INTERFACE)
target_compile_options(rze_compiler_options INTERFACE -Wall -Wextra -Wpedantic)
if(RZE_WARNINGS_AS_ERRORS)
    target_compile_options(rze_compiler_options INTERFACE -Werror)
endif()

if(RZE_SANITIZE)
    target_compile_options(rze_compiler_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(rze_compiler_options INTERFACE -fsanitize=address,undefined)
endif()
