# The program's catalogues: translations/rze_<language>.ts, compiled by Qt's lrelease into
# rze_<language>.qm and built into `target` as resources under :/i18n. The editor and rze share
# them. lrelease runs on the build machine, also for the Windows build: the files are the same.
function(rze_add_catalogues target)
    find_program(RZE_LRELEASE NAMES lrelease-qt6 lrelease HINTS /usr/lib/qt6/bin REQUIRED)
    file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/rze_*.ts)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
    file(MAKE_DIRECTORY ${out})
    set(compiled)
    foreach(catalogue IN LISTS catalogues)
        get_filename_component(name ${catalogue} NAME_WE)
        set(qm ${out}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${RZE_LRELEASE} -silent -nounfinished ${catalogue} -qm ${qm}
            DEPENDS ${catalogue}
            VERBATIM)
        list(APPEND compiled ${qm})
    endforeach()
    qt_add_resources(${target} rze_catalogues
        PREFIX /i18n
        BASE ${out}
        FILES ${compiled})
endfunction()
