#pragma once

#include "profile/licence_settings.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The questions the licence check asks the user, behind an interface so that tests can answer
// them without a modal dialog.
namespace rze {

class LicenceQuestions {
public:
    virtual ~LicenceQuestions() = default;
    // The call sign whose records a ULS file gives; nothing when the user cancels.
    virtual std::optional<QString> CallSign(const QString& file, const QString& last) = 0;
    // Asked before a plan with findings is saved: true to save all the same.
    virtual bool SaveWithFindings(const QStringList& findings) = 0;
    // Edit › Check Band and Raster: the band, raster and channel width; nothing on cancel.
    virtual std::optional<LicenceSettings> BandAndRaster(const LicenceSettings& now) = 0;
};

// The questions as modal dialogs over `parent`.
class DialogLicenceQuestions final : public LicenceQuestions {
public:
    explicit DialogLicenceQuestions(QWidget* parent) : parent_(parent) {}
    std::optional<QString> CallSign(const QString& file, const QString& last) override;
    bool SaveWithFindings(const QStringList& findings) override;
    std::optional<LicenceSettings> BandAndRaster(const LicenceSettings& now) override;

private:
    QWidget* parent_;
};

} // namespace rze
