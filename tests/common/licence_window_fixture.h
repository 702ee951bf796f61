#pragma once

#include "channel_plan/channel_table.h"
#include "common/command_names.h"
#include "common/fake_services.h"
#include "common/log_text.h"
#include "shell/dialogs/licence_dialogs.h"
#include "shell/table/channel_grid_model.h"
#include "shell/table/channel_grid_view.h"
#include "shell/window/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

// The main window with the licence check's questions answered by a stand-in, and the fixture
// files of the licence check: the plan site_a.cfg (M1 to M6 in rows 1 to 6 once opened) and
// licence lists whose findings on it were worked out by hand.
namespace rze::testing {

// Builds the path `RZE_TEST_DATA_DIR` + "/licence/" + name, so "site_a.cfg" becomes `<data
// dir>/licence/site_a.cfg`.
inline QString LicenceData(const char* name) {
    return QString::fromUtf8(RZE_TEST_DATA_DIR) + QStringLiteral("/licence/") +
           QString::fromUtf8(name);
}

// Answers the licence questions at once and remembers what was asked.
class FakeLicenceQuestions final : public LicenceQuestions {
public:
    // Records the file asked about and gives `call_sign`; left unset, this answers with no call
    // sign.
    std::optional<QString> CallSign(const QString& file, const QString&) override {
        call_sign_files << file;
        return call_sign;
    }
    bool SaveWithFindings(const QStringList& findings) override {
        asked_to_save.push_back(findings);
        return save;
    }
    bool SaveAllTheSame(const QString& text, const QStringList& findings) override {
        asked_all_the_same.push_back({text, findings});
        return save;
    }
    std::optional<int> ChooseLicence(const QString& file, const QStringList& licences) override {
        licence_choices.push_back({file, licences});
        return licence_chosen;
    }
    // Unset `band_and_raster` answers as a cancel. Otherwise the answer takes every field from
    // `band_and_raster` except `list` and `call_sign`, which stay as `now` has them.
    std::optional<LicenceSettings> BandAndRaster(const LicenceSettings& now) override {
        if (!band_and_raster) {
            return std::nullopt;
        }
        LicenceSettings chosen = *band_and_raster;
        chosen.list = now.list;
        chosen.call_sign = now.call_sign;
        return chosen;
    }

    std::optional<QString> call_sign;
    QStringList call_sign_files;
    // One answer for both `SaveWithFindings` and `SaveAllTheSame`.
    bool save = false;
    std::vector<QStringList> asked_to_save;
    // The text and the findings of each SaveAllTheSame.
    std::vector<std::pair<QString, QStringList>> asked_all_the_same;
    // The file and the licences of each ChooseLicence, and the answer.
    std::vector<std::pair<QString, QStringList>> licence_choices;
    // The index `ChooseLicence` gives; unset gives no choice.
    std::optional<int> licence_chosen;
    std::optional<LicenceSettings> band_and_raster;
};

// The finding lines of M3, M5 and M6 of site_a.cfg, spelt as the window reports them.
inline const QString kM3 =
    QStringLiteral("M3 462.5000: not on the licence (nearest 462.4750, 25.0 kHz away)");
inline const QString kM5 =
    QStringLiteral("M5 464.5500: not on the licence (nearest 464.550051, 0.051 kHz away)");
inline const QString kM6 =
    QStringLiteral("M6 469.9750: not on the licence (nearest 469.98125, 6.25 kHz away)");

class LicenceWindowTest : public ::testing::Test, public FakeWindowServices {
public:
    // The startup services are `nullptr`, so the window starts without them.
    LicenceWindowTest()
        : window_(
              {dialogs_, errors_, clipboard_, &SystemFileOps(), nullptr, &question_, &questions_}) {
        WriteLabels(window_.Cells());
    }

    QAction* Item(const char* name) { return window_.findChild<QAction*>(QString(name)); }
    QString ChannelColumn(int row) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.index(row, ChannelGridModel::kReceiverChannelColumn).data().toString();
    }
    QString Status() { return window_.findChild<QLabel*>(QStringLiteral("LicenceStatus"))->text(); }
    QVariant Cell(int row, int role) {
        const QAbstractItemModel& model = *window_.Grid().model();
        return model.data(model.index(row, kFrequencyColumn), role);
    }
    // A row counts as marked when its frequency cell has any `kRowMarkRole` data. Only rows
    // `kFirstChannelRow` to `kLastChannelRow` inclusive are scanned.
    std::vector<int> MarkedRows() {
        std::vector<int> rows;
        for (int row = kFirstChannelRow; row <= kLastChannelRow; ++row) {
            if (Cell(row, ChannelGridModel::kRowMarkRole).isValid()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The path is queued before the command runs, so the file dialog that the command opens
    // returns it.
    void OpenPlan(const char* name = "site_a.cfg") {
        dialogs_.Choose(LicenceData(name));
        RunCommandNamed(window_, "Open1");
    }
    void OpenLicence(const char* name) {
        dialogs_.Choose(LicenceData(name));
        RunCommandNamed(window_, "LicenceList1");
    }
    QString Log() { return PlainLogText(window_.LogMemo()); }

    // Declared before `window_`, so it is built first and is alive when the window's constructor
    // takes `&questions_`.
    FakeLicenceQuestions questions_;
    TfRiri_UHF_Radio window_;
};

} // namespace rze::testing
