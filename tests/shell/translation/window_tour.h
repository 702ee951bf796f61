#pragma once

#include "common/fake_services.h"
#include "common/licence_window_fixture.h"
#include "shell/window/main_window.h"

#include <QAction>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

// The windows a user meets, in whatever language is installed: the main window with a plan open,
// saved and checked against a licence list, so that its status line, its Log and its questions
// hold real texts; and every dialog it opens, each handed to a visitor while it is shown.
namespace rze::testing {

class TourWindow : public FakeWindowServices {
public:
    TourWindow();

    // Shows the window and opens, saves and checks the plan; failures are the test's.
    void Prepare();

    QAction* Item(const char* name) { return window.findChild<QAction*>(QString(name)); }
    // The title of the error box and the questions, made from the program file's name.
    static QString BoxTitle();
    // What the windows show that no language translates: the program's name, the names of its
    // files and their folders.
    QStringList UntranslatedValues() const;
    QString PlanPath() const;

    QTemporaryDir folder;
    FakeLicenceQuestions licence_questions;
    TfRiri_UHF_Radio window;
    // What Save said it writes otherwise than shown, and the licence check's findings.
    std::vector<std::u16string> save_notes;
    QStringList findings;
};

using TourVisit = std::function<void(QWidget& shown)>;

struct TourStop {
    const char* name;
    // Opens the stop over the window, hands it to the visitor while it is shown, and closes it.
    void (*open)(TourWindow& tour, const TourVisit& visit);
};

// The dialogs, questions and windows the editor opens.
const std::vector<TourStop>& DialogTour();

} // namespace rze::testing
