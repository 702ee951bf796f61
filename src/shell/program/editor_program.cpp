#include "shell/program/editor_program.h"

#include "base/phrase.h"
#include "platform/number_format.h"
#include "platform/program_arguments.h"
#include "platform/qt/desktop_services.h"
#include "platform/qt/editor_handover.h"
#include "platform/qt/program_catalogues.h"
#include "platform/qt/qt_text.h"
#include "platform/ui_languages.h"
#include "profile/language_setting.h"
#include "profile/settings_store.h"
#include "shell/commands/clipboard_source.h"
#include "shell/dialogs/warning_dialog.h"
#include "shell/looks/shell_resources.h"
#include "shell/looks/ui_fonts.h"
#include "shell/program/editor_windows.h"
#include "shell/window/startup_services.h"
#include "support/known_folders.h"
#include "support/version_info.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace rze {

namespace {

constexpr char kProgramName[] = "RiriZazozErozide";
constexpr std::u16string_view kProgramName16 = u"RiriZazozErozide";

// The texts printed here are said through the program's catalogue: help and the refusal of a
// display are printed before the application object exists, and Qt's translators need one.
QString Said(Phrase phrase, std::initializer_list<std::u16string_view> values = {}) {
    return ToQString(Say(phrase, values));
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The options and the one argument the editor knows.
class EditorCommandLine {
public:
    EditorCommandLine()
        : help_({QStringLiteral("h"), QStringLiteral("help")},
                Said(RZE_PHRASE("EditorProgram", "Show this help and exit."))),
          version_({QStringLiteral("v"), QStringLiteral("version")},
                   Said(RZE_PHRASE("EditorProgram", "Show the program's version and exit."))) {
        //: Lines of at most 80 characters, as a console shows them.
        parser_.setApplicationDescription(Said(RZE_PHRASE(
            "EditorProgram",
            "Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS\n"
            "survey receivers: 27 frequencies in MHz, read from and saved to a frequency\n"
            "list file.")));
        // "-style" is one of Qt's options, not -s -t -y -l -e.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addOption(help_);
        parser_.addOption(version_);
        //: The name the help gives the argument, in capitals.
        const QString file = Said(RZE_PHRASE("EditorProgram", "FILE"));
        parser_.addPositionalArgument(
            file,
            Said(RZE_PHRASE("EditorProgram",
                            "The frequency list file to open instead of the one opened last.")),
            QLatin1Char('[') + file + QLatin1Char(']'));
    }

    // True when the arguments hold no option the editor does not know.
    [[nodiscard]] bool Parse(const QStringList& arguments) { return parser_.parse(arguments); }

    bool WantsHelp() const { return parser_.isSet(help_); }
    bool WantsVersion() const { return parser_.isSet(version_); }
    QStringList Files() const { return parser_.positionalArguments(); }
    QString Error() const { return parser_.errorText(); }

    QString HelpText() const {
        QString text = parser_.helpText();
        // Without an application object the parser does not know the program's name.
        text.replace(QStringLiteral("<executable_name>"), QLatin1String(kProgramName));
        return text;
    }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

QString VersionText() {
    // One line with one version: the one the window's title shows.
    return QLatin1String(kProgramName) + QStringLiteral(" (") +
           ToQString(VersionInfoItem(kProductName, false)) + QStringLiteral(") ") +
           ToQString(VersionInfoItem(kFileVersion, false)) + u'\n';
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        arguments << ToQString(ArgumentText(argv[i]));
    }
    if (arguments.isEmpty()) {
        arguments << QLatin1String(kProgramName);
    }
    return arguments;
}

// The full path of a file named on the command line, relative to the working folder; a file
// manager may also hand over a file: URL.
std::u16string FullPathOf(const QString& argument) {
    QString path = argument;
    if (argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        path = QUrl(argument).toLocalFile();
    }
    // Formed as text: QFileInfo would pass the name through the system's encoding, which loses
    // the bytes that are not UTF-8.
    if (QDir::isRelativePath(path)) {
        path = QDir::currentPath() + u'/' + path;
    }
    return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdU16String();
}

// The language the user chose in the editor, else the desktop's.
std::string LanguageOfEditor(const SpecialFolders& folders) {
    const std::string setting = ReadLanguageSetting(SettingsFilePath(LocalAppDataFolder(folders)));
    return EditorLanguage(setting, DesktopLanguages(), ProgramCatalogues::Languages());
}

// The language of what is printed before the application exists: the desktop's, as the
// settings that may choose another are read only then.
std::string ConsoleLanguage() {
    return ChooseLanguage(DesktopLanguages(), ProgramCatalogues::Languages());
}

// How long a start waits for the running editor to take its files.
constexpr std::chrono::milliseconds kHandoverTimeout{1000};

// The files a start would hand to a running editor: none or the one named, as full paths.
// Nothing for a command line that only the application object or a refusal can deal with.
std::optional<std::vector<std::u16string>> FilesToHandOver(int argc, char* argv[]) {
    EditorCommandLine command_line;
    if (!command_line.Parse(ArgumentsOf(argc, argv)) || command_line.Files().size() > 1) {
        return std::nullopt;
    }
    std::vector<std::u16string> files;
    for (const QString& file : command_line.Files()) {
        files.push_back(FullPathOf(file));
    }
    return files;
}

// A command line the editor cannot use: the reason in one line, status 2.
int Refuse(const QString& reason) {
    Print(stderr, Said(RZE_PHRASE("EditorProgram", "%1: %2\nTry '%1 --help'."),
                       {kProgramName16, reason.toStdU16String()}) +
                      QLatin1Char('\n'));
    return 2;
}

} // namespace

int RunEditor(int argc, char* argv[], const EditorHooks& hooks) {
    // Help and version need no display. Qt's own options are still on the command line here,
    // so only these two are looked at.
    {
        EditorCommandLine early;
        (void)early.Parse(ArgumentsOf(argc, argv));
        if (early.WantsHelp()) {
            // Qt's own words of the help ("Usage:", "Options:") are translated only through an
            // application object, which also finds Qt's catalogue beside the program; a
            // console one needs no display.
            std::optional<QCoreApplication> console_application;
            int console_argc = 1;
            char console_name[] = "RiriZazozErozide";
            char* console_argv[] = {console_name, nullptr};
            if (QCoreApplication::instance() == nullptr) {
                console_application.emplace(console_argc, console_argv);
            }
            ProgramCatalogues console(ConsoleLanguage());
            console.Install();
            // Made again, so that its texts are said in that language.
            Print(stdout, EditorCommandLine().HelpText());
            return 0;
        }
        if (early.WantsVersion()) {
            Print(stdout, VersionText());
            return 0;
        }
    }
    if (!DisplayAvailable()) {
        ProgramCatalogues console(ConsoleLanguage());
        console.Install();
        Print(stderr, Said(RZE_PHRASE("EditorProgram", "%1: no display to show the window on "
                                                       "(DISPLAY and WAYLAND_DISPLAY are empty)"),
                           {kProgramName16}) +
                          QLatin1Char('\n'));
        return 1;
    }
    // A start while the editor runs hands its file to it and ends, before it would build an
    // application, a warning and a window of its own. A command line with Qt's options or one
    // the editor refuses goes on as before.
    if (const std::optional<std::vector<std::u16string>> files = FilesToHandOver(argc, argv);
        files && HandOverToRunningEditor(*files, kHandoverTimeout)) {
        return 0;
    }
    // QApplication keeps a reference to the count for its whole life, and takes its own
    // options out of the arguments.
    char fallback_name[] = "RiriZazozErozide";
    char* fallback_argv[] = {fallback_name, nullptr};
    int qt_argc = argc > 0 && argv[0] != nullptr ? argc : 1;
    char** qt_argv = argc > 0 && argv[0] != nullptr ? argv : fallback_argv;
    QApplication application(qt_argc, qt_argv);
    // The desktop's folders, volumes, files and screens, for the language's setting and start-up.
    DesktopServices desktop_services;
    // Before any window or text is made; the catalogues outlive them.
    ProgramCatalogues catalogues(LanguageOfEditor(desktop_services.folders()));
    catalogues.Install();
    AddSansSerifFallbacks();

    EditorCommandLine command_line;
    // The arguments without Qt's options, which QApplication has taken out of argv.
    if (!command_line.Parse(ArgumentsOf(qt_argc, qt_argv))) {
        return Refuse(command_line.Error());
    }
    const QStringList files = command_line.Files();
    if (files.size() > 1) {
        return Refuse(ToQString(Say(
            RZE_COUNTED("EditorProgram", "one file at most, not %n", "one file at most, not %n"),
            files.size())));
    }

    if (hooks.application_created) {
        hooks.application_created(application);
    }
    // The installed desktop entry: the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vessik.ririzazozerozide"));
    SetNumberSeparators(SystemNumberSeparators());

    // Everything the windows refer to is made before them, so that it outlives them.
    QtClipboardSource clipboard;
    TfWarning fWarning;
    DesktopStartupServices desktop(desktop_services, fWarning);
    StartupServices startup = desktop.Services();
    if (!files.isEmpty()) {
        startup.file_to_open = FullPathOf(files.constFirst());
    }
    // The warning and the message boxes take the program's icon, decoded once.
    QApplication::setWindowIcon(ProgramIcon());
    EditorWindows windows({clipboard, startup});
    // Later starts hand their files over from now on, the time of the warning included: the
    // windows take them once the first one has started, and the warning is shown once. Without
    // the channel (another editor listens already) this one runs on its own.
    std::optional<EditorHandoverListener> handover(std::in_place);
    QObject::connect(&*handover, &EditorHandoverListener::FilesHandedOver, &windows,
                     &EditorWindows::TakeHandedOver, Qt::QueuedConnection);
    (void)handover->Listen();
    // A start after the last window has closed would find nobody to open its file: it runs
    // as a program of its own.
    QObject::connect(&windows, &EditorWindows::AllClosed, &application, [&handover, &application] {
        handover.reset();
        QApplication::quit();
    });

    // The warning needs nothing of the main window: when start-up will show it, it is shown
    // before the window is built, so the user reads it without waiting for the window. A start
    // whose file does not read whole builds the window first and shows the error instead.
    if (StartShowsWarning(startup)) {
        startup.show_warning();
        startup.show_warning = [] {
        };
    }
    // Showing runs the start-up sequence, which ends with the warning; the first window appears
    // once the warning has been closed. The loop returns when the last window has closed.
    windows.ShowFirst();
    return QApplication::exec();
}

} // namespace rze
