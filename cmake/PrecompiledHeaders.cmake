# Qt's headers take longer to parse than most of the editor's files that include them, so the
# targets with many such files parse them once, into a precompiled header. Each file still
# includes what it uses, so a build without them (-DRZE_PRECOMPILE_HEADERS=OFF) compiles the
# same. GoogleTest's headers alone are worth it only where a test program compiles many files one
# by one: their precompiled header costs as much as parsing them two or three times.
option(RZE_PRECOMPILE_HEADERS "Precompile the headers that many files parse: Qt's and GoogleTest's" ON)

set(rze_pch_qt_widgets_headers
    <QAction> <QApplication> <QDir> <QFile> <QLabel> <QMenu> <QMenuBar> <QMessageBox>
    <QPlainTextEdit> <QPushButton> <QString> <QStringList> <QWidget>
    <algorithm> <functional> <memory> <optional> <string> <vector>)

set(rze_pch_gtest_headers <gmock/gmock.h> <gtest/gtest.h>)

# rze_precompile_headers(TARGET HEADERS...)
function(rze_precompile_headers target)
    if(NOT RZE_PRECOMPILE_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # ccache caches a compile that uses a precompiled header only when the preprocessor marks
    # where the header is taken (and CCACHE_SLOPPINESS allows it, see scripts/test.sh).
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()

# rze_precompile_qt_headers(TARGET [GTEST]); GTEST adds GoogleTest's headers, for a test program.
function(rze_precompile_qt_headers target)
    cmake_parse_arguments(ARG "GTEST" "" "" ${ARGN})
    set(headers ${rze_pch_qt_widgets_headers})
    if(ARG_GTEST)
        list(APPEND headers ${rze_pch_gtest_headers})
    endif()
    rze_precompile_headers(${target} ${headers})
endfunction()
