#pragma once

#include "profile/licence_settings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The questions the licence check asks the user, behind an interface so that tests can answer
// them without a modal dialog.
namespace rze {

class LicenceQuestions {
    Q_DECLARE_TR_FUNCTIONS(LicenceQuestions)

public:
    virtual ~LicenceQuestions() = default;
    // The call sign whose records a ULS file gives; nothing when the user cancels.
    virtual std::optional<QString> CallSign(const QString& file, const QString& last) = 0;
    // Asked before a plan with findings is saved: true to save all the same.
    virtual bool SaveWithFindings(const QStringList& findings) = 0;
    // Asked before a Save that the licence check cannot vouch for: `text` says why (the list
    // could not be read, or the findings are the band's and the raster's alone), the findings
    // are listed under it. True to save all the same; Cancel is the default.
    virtual bool SaveAllTheSame(const QString& text, const QStringList& findings) = 0;
    // A list of several licences: the one to check against, among `licences` ("Us Survey Ltd,
    // licence 1000001: 2 frequencies"); nothing when the user cancels.
    virtual std::optional<int> ChooseLicence(const QString& file, const QStringList& licences) = 0;
    // Edit › Check Band and Raster: the band, raster and channel width; nothing on cancel.
    virtual std::optional<LicenceSettings> BandAndRaster(const LicenceSettings& now) = 0;
};

// The questions as modal dialogs over `parent`.
class DialogLicenceQuestions final : public LicenceQuestions {
public:
    explicit DialogLicenceQuestions(QWidget* parent) : parent_(parent) {}
    std::optional<QString> CallSign(const QString& file, const QString& last) override;
    bool SaveWithFindings(const QStringList& findings) override;
    bool SaveAllTheSame(const QString& text, const QStringList& findings) override;
    std::optional<int> ChooseLicence(const QString& file, const QStringList& licences) override;
    std::optional<LicenceSettings> BandAndRaster(const LicenceSettings& now) override;

private:
    QWidget* parent_;
};

} // namespace rze
