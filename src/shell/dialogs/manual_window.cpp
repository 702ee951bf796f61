#include "shell/dialogs/manual_window.h"

#include "shell/dialogs/manual_text.h"
#include "shell/looks/shell_resources.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>
#include <cmath>

namespace rze {

namespace {

// The manual's browser: the manual reads as the text for this system.
class ManualBrowser final : public QTextBrowser {
public:
    explicit ManualBrowser(QWidget* parent) : QTextBrowser(parent) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::MarkdownResource ||
            resource.userType() != QMetaType::QByteArray) {
            return resource;
        }
        return ManualForSystem(QString::fromUtf8(resource.toByteArray()), kThisSystem);
    }
};

// A picture's own size, in the window's pixels; empty when it cannot be read.
QSize PictureSize(QTextDocument& document, const QString& name) {
    const QVariant picture = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (picture.userType() == QMetaType::QImage) {
        const QImage image = picture.value<QImage>();
        return (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    }
    if (picture.userType() == QMetaType::QPixmap) {
        const QPixmap pixmap = picture.value<QPixmap>();
        return (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    }
    if (picture.userType() == QMetaType::QByteArray) {
        return QImage::fromData(picture.toByteArray()).size();
    }
    return {};
}

} // namespace

void FitPictures(QTextDocument& document, qreal width) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QSize natural = PictureSize(document, picture.name());
            if (natural.isEmpty()) {
                continue;
            }
            // Scaled down to the width, never up.
            if (natural.width() <= width) {
                if (!picture.hasProperty(QTextFormat::ImageWidth)) {
                    continue;
                }
                picture.clearProperty(QTextFormat::ImageWidth);
                picture.clearProperty(QTextFormat::ImageHeight);
            } else {
                const qreal scaled = std::floor(width);
                if (picture.hasProperty(QTextFormat::ImageWidth) && picture.width() == scaled) {
                    continue;
                }
                picture.setWidth(scaled);
                picture.setHeight(std::floor(natural.height() * scaled / natural.width()));
            }
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_') {
            anchor += c;
        } else if (c == u' ') {
            anchor += u'-';
        }
    }
    return anchor;
}

void AddHeadingAnchors(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) {
            continue;
        }
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({HeadingAnchor(block.text())});
        cursor.mergeCharFormat(anchor);
    }
}

ManualWindow::ManualWindow(QWidget* parent)
    : QDialog(parent), browser_(new ManualBrowser(this)), find_field_(new QLineEdit(this)) {
    InitShellResources();
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("Riri Zazoz Erozide Manual"));
    setWindowIcon(ProgramIcon());
    // A window beside the editor, with the frame's buttons of a window, not of a question.
    setWindowFlags(Qt::Window);
    setModal(false);

    browser_->setObjectName(QStringLiteral("ManualText"));
    browser_->setAccessibleName(tr("Manual"));
    // The links are followed here: a link to another file would empty the window.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QString::fromLatin1(kManualSource)), QTextDocument::MarkdownResource);
    AddHeadingAnchors(*browser_->document());
    SetCodeFont(*browser_->document());
    // The manual is longer than the window: a scroll bar that came and went as the pictures
    // are fitted would change the width they are fitted to.
    browser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    browser_->viewport()->installEventFilter(this);
    connect(browser_, &QTextBrowser::anchorClicked, this, &ManualWindow::FollowLink);

    find_field_->setObjectName(QStringLiteral("ManualFind"));
    find_field_->setAccessibleName(tr("Find in the manual"));
    find_field_->setPlaceholderText(tr("Find (Return: next, Escape: close)"));
    find_field_->setClearButtonEnabled(true);
    find_field_->hide();
    find_field_->installEventFilter(this);
    connect(find_field_, &QLineEdit::returnPressed, this, [this] { FindNext(); });

    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &ManualWindow::OpenFind);
    auto* next = new QAction(this);
    // F3 on every platform, with the platform's own keys for it where they differ.
    QList<QKeySequence> next_keys = QKeySequence::keyBindings(QKeySequence::FindNext);
    if (!next_keys.contains(QKeySequence(Qt::Key_F3))) {
        next_keys.prepend(QKeySequence(Qt::Key_F3));
    }
    next->setShortcuts(next_keys);
    connect(next, &QAction::triggered, this, [this] {
        if (find_field_->text().isEmpty()) {
            OpenFind();
        } else {
            FindNext();
        }
    });
    addActions({find, next});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The manual is English; a user of another language is told so, in that language: the
    // note shows where the catalogue translates it.
    const char* const kEnglishOnly =
        QT_TR_NOOP("This manual is in English; the program speaks the language you chose.");
    if (const QString note = tr(kEnglishOnly); note != QLatin1String(kEnglishOnly)) {
        auto* label = new QLabel(note, this);
        label->setObjectName(QStringLiteral("ManualLanguageNote"));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(find_field_);
    layout->addWidget(browser_);
    resize(720, 560);
    // The text has the keys when the window opens, so that the arrows and Page Down scroll.
    browser_->setFocus();
}

void ManualWindow::OpenFind() {
    find_field_->show();
    find_field_->setFocus();
    find_field_->selectAll();
}

bool ManualWindow::FindNext() {
    const QString text = find_field_->text();
    if (text.isEmpty()) {
        return false;
    }
    if (browser_->find(text)) {
        return true;
    }
    // Round to the top.
    QTextCursor cursor = browser_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    browser_->setTextCursor(cursor);
    return browser_->find(text);
}

void ManualWindow::CloseFind() {
    find_field_->hide();
    browser_->setFocus();
}

void ManualWindow::FitPicturesToWidth() {
    QTextDocument& document = *browser_->document();
    FitPictures(document, browser_->viewport()->width() - 2 * document.documentMargin());
}

bool ManualWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_->viewport() && event->type() == QEvent::Resize) {
        FitPicturesToWidth();
    }
    // Escape in the field closes the field alone; the window's Escape closes the window.
    if (watched == find_field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CloseFind();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ManualWindow::FollowLink(const QUrl& link) {
    const QUrl here(QString::fromLatin1(kManualSource));
    const QUrl target = here.resolved(link);
    if (target.adjusted(QUrl::RemoveFragment) == here && target.hasFragment()) {
        // The cursor moves to the heading too, so that Tab and a search go on from there.
        for (QTextBlock block = browser_->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() > 0 &&
                HeadingAnchor(block.text()) == target.fragment()) {
                QTextCursor cursor = browser_->textCursor();
                cursor.setPosition(block.position());
                browser_->setTextCursor(cursor);
                break;
            }
        }
        browser_->scrollToAnchor(target.fragment());
    }
    // Other files are not part of the program, and the manual links to no web page.
}

} // namespace rze
