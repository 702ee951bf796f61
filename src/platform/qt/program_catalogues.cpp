/*
 * Loads the program's catalogue of one language from the built-in resource folder, and Qt's own
 * from beside the program or from Qt's translations folder. Languages lists the resource files by
 * name. The constructor loads the catalogues, and Install registers them with Say (through
 * UseCatalogue) and with the application. The destructor undoes only what Install did. Find
 * answers Say's lookups from the program's catalogue alone.
 */
#include "platform/qt/program_catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace rze {
namespace {

// Where the build put them (translations/CMakeLists.txt).
const QString kCatalogueFolder = QStringLiteral(":/i18n");
// Catalogue files are named prefix, language, ".qm".
const QString kCataloguePrefix = QStringLiteral("rze_");

// Qt's catalogue beside the program (the Windows installation) or where Qt keeps them.
bool LoadQtCatalogue(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    QStringList folders;
    // applicationDirPath needs an application object; without one, only Qt's own folder is tried.
    if (QCoreApplication::instance() != nullptr) {
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    }
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& folder : folders) {
        if (translator.load(name, folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> ProgramCatalogues::Languages() {
    std::vector<std::string> languages;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")});
    for (const QString& file : files) {
        // The prefix and the three characters of ".qm" are cut off: "rze_pt_BR.qm" (12 characters)
        // gives mid(4, 5), which is "pt_BR".
        languages.push_back(
            file.mid(kCataloguePrefix.size(), file.size() - kCataloguePrefix.size() - 3)
                .toStdString());
    }
    return languages;
}

ProgramCatalogues::ProgramCatalogues(const std::string& language) {
    // An empty language or a failed load leaves language_ empty, so Install then does nothing.
    if (language.empty() ||
        !program_.load(kCataloguePrefix + QString::fromStdString(language), kCatalogueFolder)) {
        return;
    }
    language_ = language;
    // Without Qt's own the program still speaks the language; Qt's dialogs then speak English.
    (void)LoadQtCatalogue(qt_, QString::fromStdString(language));
}

ProgramCatalogues::~ProgramCatalogues() {
    if (!installed_) {
        return;
    }
    // Say stops using this object before its translators are destroyed.
    UseCatalogue(nullptr);
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
}

void ProgramCatalogues::Install() {
    if (language_.empty()) {
        return;
    }
    installed_ = true;
    UseCatalogue(this);
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::installTranslator(&qt_);
        // Qt searches the most recently installed translator first, so the program's catalogue
        // takes precedence over Qt's.
        QCoreApplication::installTranslator(&program_);
    }
}

std::u16string ProgramCatalogues::Find(const char* context, const char* source,
                                       const char* disambiguation, int n) const {
    // A text the catalogue lacks comes back as an empty string.
    return program_.translate(context, source, disambiguation, n).toStdU16String();
}

} // namespace rze
