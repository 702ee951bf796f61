# The test programs of the Qt services and the windows, with the shared fixtures of the test
# folder (included from its CMakeLists.txt).
find_package(Qt6 REQUIRED COMPONENTS Widgets Test PrintSupport)
# The tests of the Qt services and the windows.
set(rze_test_labels window)
rze_add_test(platform_qt_tests
    SOURCES
        common/qt_environment.cpp
        platform/qt/qt_services_test.cpp
        platform/qt/widget_window_test.cpp
        platform/qt/paper_locale_test.cpp
    LIBS rze_support rze_platform_qt)

# The plan sheet, read back from its PDF with poppler's tools.
rze_add_test(plan_sheet_tests
    SOURCES
        common/qt_environment.cpp
        plan_sheet/plan_sheet_test.cpp
    LIBS rze_plan_sheet Qt6::Widgets)

rze_add_test(shell_tests
    SOURCES
        common/qt_environment.cpp
        shell/commands/menu_test.cpp
        shell/commands/help_menu_test.cpp
        shell/table/cell_editor_test.cpp
        shell/commands/file_commands_test.cpp
        shell/window/status_log_test.cpp
        shell/window/window_layout_test.cpp
        shell/looks/ui_fonts_test.cpp
        shell/looks/path_wrapping_test.cpp
        shell/table/grid_model_test.cpp
        shell/table/grid_painting_test.cpp
        shell/table/row_mark_colours_test.cpp
        shell/table/row_marks_test.cpp
        shell/table/channel_column_test.cpp
        shell/dialogs/error_report_test.cpp
        shell/dialogs/warning_dialog_test.cpp
        shell/document/undo_test.cpp
        shell/dialogs/unsaved_changes_test.cpp
        shell/commands/plan_file_commands_test.cpp
        shell/commands/versions_window_test.cpp
        shell/commands/editing_test.cpp
        shell/commands/licence_window_test.cpp
        shell/commands/licence_reports_test.cpp
        shell/window/status_line_test.cpp
        shell/dialogs/licence_dialogs_test.cpp
        shell/dialogs/questions_test.cpp
        shell/table/short_reading_window_test.cpp
        shell/access/accessibility_test.cpp
        shell/access/keyboard_table_test.cpp
        shell/access/visible_focus_test.cpp
        shell/document/save_account_window_test.cpp
        shell/document/said_numbers_window_test.cpp
        shell/document/plan_file_test.cpp
        shell/document/save_versions_test.cpp
        shell/commands/licence_sheet_window_test.cpp
        shell/dialogs/file_choice_test.cpp
        shell/dialogs/undecodable_names_test.cpp
    LIBS rze_shell Qt6::Widgets Qt6::Test Qt6::PrintSupport)
rze_precompile_qt_headers(shell_tests GTEST)

# The questions that list things, on a screen of their own size (a program of their own, since
# the screen is chosen when the application starts).
rze_add_test(shell_screen_tests
    SOURCES
        common/qt_environment.cpp
        shell/dialogs/question_fits_screen_test.cpp
    LIBS rze_shell Qt6::Widgets Qt6::Test)
target_compile_definitions(shell_screen_tests PRIVATE
    RZE_SCREEN_CONFIG="${CMAKE_CURRENT_SOURCE_DIR}/data/offscreen_1280x900.json")

# Start-up and close of the main window with its settings file in temporary folders.
rze_add_test(startup_tests
    SOURCES
        common/qt_environment.cpp
        shell/window/startup_test.cpp
    LIBS rze_shell Qt6::Widgets Qt6::Test)

# Several main windows in one program, started as the program does with the settings file in
# temporary folders.
rze_add_test(editor_windows_tests
    SOURCES
        common/qt_environment.cpp
        shell/program/editor_windows_test.cpp
    LIBS rze_shell Qt6::Widgets Qt6::Test)

# A second real start hands its file to a running editor: the editor, and a stand-in for the
# running one that answers the warning itself.
if(NOT WIN32 AND TARGET RiriZazozErozide)
    add_executable(editor_stand_in shell/program/editor_stand_in.cpp)
    target_link_libraries(editor_stand_in PRIVATE rze_shell rze_compiler_options Qt6::Widgets)
    target_compile_definitions(editor_windows_tests PRIVATE
        RZE_EDITOR_PROGRAM="$<TARGET_FILE:RiriZazozErozide>"
        RZE_EDITOR_STAND_IN="$<TARGET_FILE:editor_stand_in>")
    add_dependencies(editor_windows_tests editor_stand_in RiriZazozErozide)
endif()

# Failing file calls, a full disk, a settings folder that cannot be made and a clipboard that
# cannot be opened, met by the commands of the real main window. The failures are injected as
# POSIX error numbers through the POSIX file calls' seam, which Windows builds do not use.
if(NOT WIN32)
    rze_add_test(fault_injection_tests
        SOURCES
            common/qt_environment.cpp
            shell/window/fault_injection_test.cpp
        LIBS rze_shell Qt6::Widgets Qt6::Test)
endif()

# The windows in each language: every language's access keys, and in the native build (where the
# pseudo catalogue is made) every text shown translated and not cut off.
set(rze_translation_test_sources
    common/qt_environment.cpp
    shell/translation/shown_texts.cpp
    shell/translation/window_tour.cpp
    shell/translation/shown_texts_test.cpp
    shell/translation/access_keys_test.cpp
    shell/translation/text_joining_test.cpp)
if(TARGET rze_pseudo_catalogue)
    list(APPEND rze_translation_test_sources shell/translation/pseudo_translation_test.cpp)
endif()
rze_add_test(translation_window_tests
    SOURCES ${rze_translation_test_sources}
    LIBS rze_shell Qt6::Widgets Qt6::Test)
if(TARGET rze_pseudo_catalogue)
    add_dependencies(translation_window_tests rze_pseudo_catalogue)
    target_compile_definitions(translation_window_tests PRIVATE
        RZE_PSEUDO_CATALOGUE="${RZE_PSEUDO_CATALOGUE}")
endif()

# The program entry's whole run, with a QApplication of its own in each test. Windows finds the
# settings file in the user's profile whatever the environment says, so there the tests share it
# and must not run at the same time.
set(rze_editor_program_properties "")
if(WIN32)
    set(rze_editor_program_properties RESOURCE_LOCK windows_user_profile)
endif()
rze_add_test(editor_program_tests
    SOURCES shell/program/editor_program_test.cpp
    LIBS rze_shell Qt6::Widgets
    PROPERTIES ${rze_editor_program_properties})

# On Windows the window's title reads the version resource of the running program.
if(WIN32)
    foreach(rze_window_tests IN ITEMS shell_tests startup_tests editor_program_tests
                                     editor_windows_tests translation_window_tests)
        target_link_libraries(${rze_window_tests} PRIVATE rze_version_resource)
    endforeach()
endif()
