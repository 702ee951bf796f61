# rze_add_raster_pictures(TARGET): the shell's pictures as PNG images in TARGET's resources, for a
# Qt without its SVG module (Qt built for Windows from Debian's sources has none). rsvg-convert
# renders them from the same SVG sources at the scales a screen may have; the part of a picture
# that the program colours to suit the window is rendered as a layer of its own.
set(RZE_PICTURE_SCALES 100 125 150 175 200 250 300)
set(RZE_PROGRAM_ICON_SIZES 16 20 24 32 40 48 64 96 128 256)

function(rze_add_raster_pictures target)
    find_program(RZE_RSVG_CONVERT rsvg-convert REQUIRED)
    set(sources ${CMAKE_CURRENT_SOURCE_DIR}/resources)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    file(MAKE_DIRECTORY ${out})
    # The logo's name is the coloured part.
    file(WRITE ${out}/without_wordmark.css "#wordmark { visibility: hidden; }\n")
    file(WRITE ${out}/wordmark_alone.css
         "* { visibility: hidden; }\n#wordmark { visibility: visible; }\n")

    set(pictures)
    foreach(hundredths IN LISTS RZE_PICTURE_SCALES)
        math(EXPR whole "${hundredths} / 100")
        math(EXPR fraction "${hundredths} % 100")
        set(zoom ${whole}.${fraction})
        foreach(layer IN ITEMS emblem wordmark check)
            if(layer STREQUAL "emblem")
                set(name vessik_logo_emblem)
                set(svg ${sources}/vessik_logo.svg)
                set(style --stylesheet ${out}/without_wordmark.css)
            elseif(layer STREQUAL "wordmark")
                set(name vessik_logo_wordmark)
                set(svg ${sources}/vessik_logo.svg)
                set(style --stylesheet ${out}/wordmark_alone.css)
            else()
                set(name check_mark)
                set(svg ${sources}/check_mark.svg)
                set(style)
            endif()
            set(png ${out}/${name}@${hundredths}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${RZE_RSVG_CONVERT} --zoom ${zoom} ${style} --output ${png} ${svg}
                DEPENDS ${svg}
                VERBATIM)
            list(APPEND pictures ${png})
        endforeach()
    endforeach()
    foreach(size IN LISTS RZE_PROGRAM_ICON_SIZES)
        set(png ${out}/program_icon-${size}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${RZE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
                    ${sources}/program_icon.svg
            DEPENDS ${sources}/program_icon.svg
            VERBATIM)
        list(APPEND pictures ${png})
    endforeach()

    qt_add_resources(${target} rze_shell_pictures
        PREFIX /shell/pictures
        BASE ${out}
        FILES ${pictures})

    list(JOIN RZE_PICTURE_SCALES ", " RZE_PICTURE_SCALES_LIST)
    list(JOIN RZE_PROGRAM_ICON_SIZES ", " RZE_PROGRAM_ICON_SIZES_LIST)
    configure_file(${sources}/../looks/raster_picture_sizes.h.in
                   ${CMAKE_CURRENT_BINARY_DIR}/generated/raster_picture_sizes.h @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
