#include "shell/window/window_parts.h"

#include "shell/access/focus_ring.h"
#include "shell/looks/shell_resources.h"
#include "shell/looks/ui_fonts.h"
#include "shell/table/channel_grid_view.h"
#include "shell/window/elided_label.h"
#include "shell/window/status_line_layout.h"
#include "shell/window/status_message.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rze {

namespace {

// Layout of the window, in pixels.
constexpr int kGridMargin = 3;
constexpr int kStripHeight = 45;
// The status bar's height at the layout's font; a larger font makes it taller.
constexpr int kStatusBarHeight = 19;
const QRect kLogoBounds(4, 3, 84, 36);

QList<QKeySequence> NextPageKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
}

QList<QKeySequence> PreviousPageKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
}

QWidget* BuildFrequencyPage(ChannelGridView& grid) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsFreq"));
    page->setAccessibleName(WindowParts::tr("Frequency"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    grid.setParent(page);
    grid.setObjectName(QStringLiteral("Grid"));
    grid.setAccessibleName(WindowParts::tr("Channel plan"));
    // The cell editor's text cursor alone is hard to see in an empty cell.
    FocusRing::Add(grid);
    layout->addWidget(&grid);
    return page;
}

QWidget* BuildLogPage(QPlainTextEdit*& log_memo) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsLog"));
    page->setAccessibleName(WindowParts::tr("Log"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    log_memo = new QPlainTextEdit(page);
    log_memo->setObjectName(QStringLiteral("LogMemo"));
    log_memo->setAccessibleName(WindowParts::tr("Activity log"));
    log_memo->setFont(LogFont());
    log_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the log as it leaves every other control.
    log_memo->setTabChangesFocus(true);
    FocusRing::Add(*log_memo);
    layout->addWidget(log_memo);
    return page;
}

QGroupBox* BuildLogoStrip() {
    auto* strip = new QGroupBox;
    strip->setObjectName(QStringLiteral("gbControl"));
    strip->setFixedHeight(kStripHeight);
    auto* logo = new LogoLabel(strip);
    logo->setObjectName(QStringLiteral("VessikLogo"));
    logo->setGeometry(kLogoBounds);
    // The maker's name, the same in every language.
    logo->setToolTip(QStringLiteral("Vessik"));
    logo->setAccessibleName(WindowParts::tr("Vessik logo"));
    return strip;
}

} // namespace

WindowParts BuildWindowParts(QMainWindow& window, ChannelGridView& grid) {
    WindowParts parts{};
    auto* client = new QWidget(&window);
    // The pages, the table and the strip use the window font; the menus, the log and the
    // status bar keep their own.
    client->setFont(WindowFont());
    auto* client_layout = new QVBoxLayout(client);
    client_layout->setContentsMargins(0, 0, 0, 0);
    client_layout->setSpacing(0);

    parts.pages = new QTabWidget(client);
    parts.pages->setObjectName(QStringLiteral("PageControl1"));
    parts.pages->setAccessibleName(WindowParts::tr("Pages"));
    parts.pages->addTab(BuildFrequencyPage(grid), WindowParts::tr("Frequency"));
    parts.pages->addTab(BuildLogPage(parts.log_memo), WindowParts::tr("Log"));
    parts.pages->setCurrentIndex(0);
    client_layout->addWidget(parts.pages, 1);

    QGroupBox* strip = BuildLogoStrip();
    client_layout->addWidget(strip);
    window.setCentralWidget(client);
    QWidget::setTabOrder(parts.pages, strip);

    auto* status_bar = new QStatusBar(&window);
    status_bar->setObjectName(QStringLiteral("StatusBar"));
    status_bar->setAccessibleName(WindowParts::tr("Status"));
    status_bar->setSizeGripEnabled(true);
    if (auto* grip = status_bar->findChild<QSizeGrip*>()) {
        grip->setAccessibleName(WindowParts::tr("Size grip"));
    }
    status_bar->setMinimumHeight(kStatusBarHeight);
    // The command's text, the file's name and the licence summary share one line that keeps
    // them apart at any width.
    auto* line = new QWidget(status_bar);
    line->setObjectName(QStringLiteral("StatusLine"));
    line->setAccessibleName(WindowParts::tr("Status line"));
    auto* line_layout = new StatusLineLayout(line);
    parts.status_text = new StatusMessage(line);
    parts.status_text->setObjectName(QStringLiteral("StatusText"));
    // A long text ends in "…" at the line's end (its tooltip holds it whole); the line gives
    // it its room.
    parts.status_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line_layout->addWidget(parts.status_text);
    // A long name keeps its start and its extension.
    parts.file_name = new ElidedLabel(Qt::ElideMiddle, line);
    parts.file_name->setObjectName(QStringLiteral("FileName"));
    line_layout->addWidget(parts.file_name);
    parts.licence_status = new ElidedLabel(Qt::ElideRight, line);
    parts.licence_status->setObjectName(QStringLiteral("LicenceStatus"));
    parts.licence_status->hide();
    line_layout->addWidget(parts.licence_status);
    status_bar->addWidget(line, 1);
    window.setStatusBar(status_bar);
    return parts;
}

void AddPageKeys(QMainWindow& window, QTabWidget& pages, ChannelGridView& grid,
                 QPlainTextEdit& log_memo) {
    auto add = [&](const char* name, const QList<QKeySequence>& keys, int step) {
        auto* action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [&pages, &grid, &log_memo, step] {
            const int count = pages.count();
            const int page = (pages.currentIndex() + step + count) % count;
            pages.setCurrentIndex(page);
            // The keys go on to the page's own control.
            if (page == 0) {
                grid.setFocus(Qt::ShortcutFocusReason);
            } else {
                log_memo.setFocus(Qt::ShortcutFocusReason);
            }
        });
    };
    add("NextPage", NextPageKeys(), 1);
    add("PreviousPage", PreviousPageKeys(), -1);
}

QList<QKeySequence> PageKeys() {
    return NextPageKeys() + PreviousPageKeys();
}

} // namespace rze
