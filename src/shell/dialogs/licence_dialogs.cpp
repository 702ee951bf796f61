/*
 * Asks the licence check's questions as modal dialogs over the stored parent. Each call builds its
 * dialog, runs it with exec and turns Cancel, an empty answer or an unknown choice into nothing or
 * false. Frequency choices are shown in the locale's number form but kept in the form the settings
 * hold. In BandAndRaster the typed band is read with the locale's separators before the dialog may
 * close.
 */
#include "shell/dialogs/licence_dialogs.h"

#include "base/number_separators.h"
#include "base/phrase.h"
#include "channel_plan/frequency_text.h"
#include "licence/band_text.h"
#include "licence/radio_choices.h"
#include "platform/qt/qt_text.h"
#include "shell/access/dialog_icons.h"
#include "shell/dialogs/error_report.h"
#include "shell/dialogs/list_question.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <span>

namespace rze {

namespace {

// Item 0 is "None" and carries no data, so Chosen reads it as an empty string; each other item
// keeps its value as the settings hold it. A current value not among the choices falls back to
// item 0.
QComboBox* Choices(std::span<const std::u16string_view> values, const std::u16string& current,
                   QWidget* parent) {
    auto* box = new QComboBox(parent);
    // No choice: the check leaves this out.
    box->addItem(LicenceQuestions::tr("None"));
    for (const std::u16string_view choice : values) {
        // Shown as the locale writes numbers, kept as the settings hold them.
        box->addItem(LicenceQuestions::tr("%1 kHz").arg(
                         ToQString(FileFormTextIn(choice, NumberForm::kLocale))),
                     ToQString(choice));
    }
    const int found = box->findData(ToQString(current));
    box->setCurrentIndex(found < 0 ? 0 : found);
    return box;
}

// Why a band typed is refused.
QString BandRefusal(const QString& text, const UserBand& band) {
    // Called only for a band that could not be read. Any outcome but kUnclear gets the general
    // form. kUnclear means that a mark in the text, band.unclear, could group thousands or mark
    // decimals, so the user is shown the locale's decimal separator and an example in the locale's
    // form.
    if (band.outcome != UserBand::Outcome::kUnclear) {
        return LicenceQuestions::tr("The band is LOW-HIGH in MHz, such as 403-473.");
    }
    //: %1 is the band as typed, %2 the mark in it, %3 the decimal separator, %4 an example.
    return LicenceQuestions::tr("In %1, \"%2\" may group thousands or mark decimals: write "
                                "the band without thousands separators and its decimals "
                                "with \"%3\", such as %4.")
        .arg(text, QString(QChar(band.unclear)), QString(QChar(DecimalSeparatorChar())),
             ToQString(FileFormTextIn(u"403.5-473", NumberForm::kLocale)));
}

std::u16string Chosen(const QComboBox& box) {
    return box.currentData().toString().toStdU16String();
}

} // namespace

std::optional<QString> DialogLicenceQuestions::CallSign(const QString& file, const QString& last) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(LicenceQuestions::tr("Call Sign"));
    dialog.setLabelText(LicenceQuestions::tr("The call sign of the licence in %1:").arg(file));
    dialog.setTextValue(last);
    dialog.setOkButtonText(LicenceQuestions::tr("&OK"));
    dialog.setCancelButtonText(LicenceQuestions::tr("&Cancel"));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // A call sign of only spaces counts as a cancel, the same as the Cancel button.
    const QString sign = dialog.textValue().trimmed();
    if (sign.isEmpty()) {
        return std::nullopt;
    }
    return sign;
}

bool DialogLicenceQuestions::SaveWithFindings(const QStringList& findings) {
    ListQuestionSetup setup;
    setup.title = ProgramTitle(QApplication::applicationFilePath());
    setup.icon = QMessageBox::Warning;
    // The text counts the findings. go_on_is_default keeps its false default, so Cancel is the
    // default button.
    setup.text = ToQString(
        Say(RZE_COUNTED("LicenceQuestions", "The plan has %n findings against the licence list:",
                        "The plan has %n finding against the licence list:"),
            findings.size()));
    setup.question = LicenceQuestions::tr("Save it all the same?");
    setup.items = findings;
    setup.items_name = LicenceQuestions::tr("Findings");
    setup.go_on = LicenceQuestions::tr("&Save");
    return AskListQuestion(setup, parent_);
}

// The same question as SaveWithFindings, with the caller's text in place of the counted one.
bool DialogLicenceQuestions::SaveAllTheSame(const QString& text, const QStringList& findings) {
    ListQuestionSetup setup;
    setup.title = ProgramTitle(QApplication::applicationFilePath());
    setup.icon = QMessageBox::Warning;
    setup.text = text;
    setup.question = LicenceQuestions::tr("Save it all the same?");
    setup.items = findings;
    setup.items_name = LicenceQuestions::tr("Findings");
    setup.go_on = LicenceQuestions::tr("&Save");
    return AskListQuestion(setup, parent_);
}

std::optional<int> DialogLicenceQuestions::ChooseLicence(const QString& file,
                                                         const QStringList& licences) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(LicenceQuestions::tr("Choose the Licence"));
    dialog.setLabelText(
        LicenceQuestions::tr("%1 holds several licences. Check the plan against:").arg(file));
    dialog.setComboBoxItems(licences);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(LicenceQuestions::tr("&OK"));
    dialog.setCancelButtonText(LicenceQuestions::tr("&Cancel"));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The chosen text is mapped back to its position in `licences`; a text not found gives -1,
    // which is returned as nothing.
    const auto chosen = static_cast<int>(licences.indexOf(dialog.textValue()));
    return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

std::optional<LicenceSettings> DialogLicenceQuestions::BandAndRaster(const LicenceSettings& now) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(LicenceQuestions::tr("Check Band and Raster"));
    auto* form = new QFormLayout(&dialog);
    // The stored band is shown in the locale's number form, the same form ReadUserBand reads back.
    auto* band = new QLineEdit(ToQString(FileFormTextIn(now.band, NumberForm::kLocale)), &dialog);
    band->setPlaceholderText(QStringLiteral("403-473"));
    band->setAccessibleName(LicenceQuestions::tr("Band edges"));
    band->setAccessibleDescription(LicenceQuestions::tr("LOW-HIGH in MHz, such as 403-473"));
    form->addRow(LicenceQuestions::tr("&Band (MHz):"), band);
    // A choice's own name: on Linux Qt names a choice box by its value and a screen reader
    // takes the name from the label beside it; elsewhere this is the name.
    QComboBox* raster = Choices(kRasterChoices, now.raster, &dialog);
    raster->setAccessibleName(LicenceQuestions::tr("Channel raster"));
    form->addRow(LicenceQuestions::tr("&Raster:"), raster);
    QComboBox* width = Choices(kChannelWidthChoices, now.channel_width, &dialog);
    width->setAccessibleName(LicenceQuestions::tr("Channel width"));
    form->addRow(LicenceQuestions::tr("Channel &width:"), width);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Access keys beside those of the fields, the same under every style.
    buttons->button(QDialogButtonBox::Ok)->setText(LicenceQuestions::tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(LicenceQuestions::tr("&Cancel"));
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Filled by the OK handler and read after exec returns, so the band saved is the text as
    // ReadUserBand gave it.
    UserBand typed;
    // OK does not close the dialog directly. When the field holds text that does not read as a
    // band, the handler shows the refusal, puts the focus back in the field and leaves the dialog
    // open. An empty field is accepted, and chosen.band takes whatever ReadUserBand made of it.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString text = band->text().trimmed();
        typed = ReadUserBand(text.toStdU16String(), CurrentNumberSeparators());
        if (!text.isEmpty() && typed.outcome != UserBand::Outcome::kBand) {
            QMessageBox box(QMessageBox::Warning, ProgramTitle(QApplication::applicationFilePath()),
                            BandRefusal(text, typed), QMessageBox::Ok, &dialog);
            NameIcon(box);
            box.button(QMessageBox::Ok)->setText(LicenceQuestions::tr("&OK"));
            box.exec();
            band->setFocus(Qt::OtherFocusReason);
            return;
        }
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Starting from `now` keeps any setting this dialog does not show.
    LicenceSettings chosen = now;
    chosen.band = typed.text;
    chosen.raster = Chosen(*raster);
    chosen.channel_width = Chosen(*width);
    return chosen;
}

} // namespace rze
