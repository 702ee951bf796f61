#pragma once

#include "base/phrase.h"

#include <QTranslator>
#include <string>
#include <vector>

// The program's catalogue of one language and Qt's own (file dialogs, print preview, standard
// buttons), from the catalogues built into the program.
namespace rze {

class ProgramCatalogues : public Catalogue {
public:
    // The languages the program has a catalogue of ("de", "pt_BR", ...), English aside.
    static std::vector<std::string> Languages();

    // Loads the catalogues of `language`, one of Languages(); English ("") or a language the
    // program lacks loads none.
    explicit ProgramCatalogues(const std::string& language);
    ~ProgramCatalogues() override;

    // The language loaded: "" for English.
    const std::string& Language() const { return language_; }

    // Makes Say use the program's catalogue, and tr() both, where an application object exists.
    // The catalogues must outlive the texts' use: the program's main holds them.
    void Install();

    std::u16string Find(const char* context, const char* source, const char* disambiguation,
                        int n) const override;

private:
    std::string language_;
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

} // namespace rze
