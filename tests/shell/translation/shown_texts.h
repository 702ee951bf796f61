#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QMenuBar;
class QWidget;

// What a window shows to read: the texts of its visible widgets, the texts its widgets have too
// little room for, and the access keys that its captions choose.
namespace rze::testing {

struct ShownText {
    // The widget that shows it, as "QDialog#AboutDialog > QLabel#AboutText".
    QString where;
    QString text;
};

// Every text that `window` and its visible widgets show now: its title, labels, buttons, group
// boxes, tabs, column and row headers, choice lists with all their entries, lists, the
// placeholder of an empty field, plain text boxes (the Log line by line). Widgets of other
// windows (a dialog over it) are left out, and so is the manual's own text.
std::vector<ShownText> TextsShown(const QWidget& window);

// What `window` and its visible widgets say besides: their tooltips, the names and descriptions
// a screen reader reads, and the tooltips and descriptions of the cells of their lists and tables.
std::vector<ShownText> TextsSpoken(const QWidget& window);

// The texts of the menu bar's visible menus and of their visible items, submenus included.
std::vector<ShownText> MenuTexts(const QMenuBar& bar);

// The texts that `window`'s visible widgets cut off: a one-line label or a button narrower than
// its text asks, a wrapped label lower than its lines need, a choice list narrower than its
// longest entry, tabs and column headers narrower than their captions, menus that do not fit on
// the menu bar. Labels that shorten their text with "…" by design (the status line) are fine.
std::vector<ShownText> TextsCutOff(const QWidget& window);

// The parts of `text` outside every "[...]", nested brackets included.
QString OutsideBrackets(const QString& text);

// The key a caption chooses: the character after its single "&", in lower case; a null character
// when it has none ("&&" shows an ampersand).
QChar AccessKey(const QString& caption);

// The captions among `captions` that share an access key with another, one line for each key:
// "s: &Save, &Select".
QStringList AccessKeyClashes(const QStringList& captions);

// The captions with an access key in `window`'s visible widgets: buttons, labels that lend
// their key to a field, group boxes and tabs.
QStringList AccessKeyCaptions(const QWidget& window);

// The shortcuts of `window` pressed with Alt alone and a letter or digit (Alt+U), which an access
// key of the menu bar must leave free: each as a caption whose access key is that key, naming
// the command, as "Alt+&U (USA &Standard)".
QStringList AltShortcutCaptions(const QWidget& window);

} // namespace rze::testing
