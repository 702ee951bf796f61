/*
 * Gathers the texts a window shows, says through tooltips and accessibility, and cuts off, so that
 * translation tests can check them. Each public function walks only the visible widgets whose
 * top-level window is the given window, hands each one to a per-class branch that reads its
 * captions, items or headers, and tags every text with a path from the window down to the widget.
 * The cut-off check compares each widget's size hint, or the header width the style computes, with
 * the room the widget actually has. The access-key helpers find the single "&" in a caption, group
 * captions by that key to report clashes, and turn Alt shortcuts into captions so they can join
 * the same clash check.
 */
#include "shell/translation/shown_texts.h"

#include "shell/window/elided_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

namespace rze::testing {
namespace {

// Class name, plus "#" and the object name when one is set: a QLabel named AboutText gives
// "QLabel#AboutText", and an unnamed one gives just "QLabel".
QString Name(const QObject& object) {
    QString name = QString::fromLatin1(object.metaObject()->className());
    if (!object.objectName().isEmpty()) {
        name += u'#' + object.objectName();
    }
    return name;
}

// The widget's place, from its window down.
QString Where(const QWidget& widget) {
    QStringList names;
    // Climbs the parent chain and prepends each name so the path reads from the window down. The
    // loop stops at the first window, so a label in a dialog owned by the main window gives
    // "QDialog#X > QLabel#Y" and leaves out the main window above it.
    for (const QWidget* part = &widget; part != nullptr; part = part->parentWidget()) {
        names.prepend(Name(*part));
        if (part->isWindow()) {
            break;
        }
    }
    return names.join(QStringLiteral(" > "));
}

// The visible widgets of `window` itself, not of the windows over it.
QList<QWidget*> VisibleWidgets(const QWidget& window) {
    QList<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns widgets inside dialogs parented to this window, so the
        // window() test drops them. isVisible() is false when any ancestor is hidden, so widgets
        // on a hidden page are dropped too.
        if (widget->window() == &window && widget->isVisible()) {
            shown << widget;
        }
    }
    return shown;
}

QString LabelText(const QLabel& label) {
    // AutoText counts as rich only when Qt::mightBeRichText guesses so. Rich text is turned into
    // plain text, so tags and entities never count as shown words.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

QString HeaderText(const QHeaderView& header, int section) {
    // Caption from the header model's DisplayRole for this section. The header must have a model.
    return header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
}

// The width a header section needs for its caption, as the header works it out itself.
int HeaderWidthNeeded(const QHeaderView& header, int section) {
    // Fills the style option from the header's own state and font, so the width is measured the
    // way the header would size the section itself.
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = section;
    option.orientation = header.orientation();
    option.text = HeaderText(header, section);
    const QVariant font_data =
        header.model()->headerData(section, header.orientation(), Qt::FontRole);
    // A font the model supplies for the section (FontRole) overrides the header's font.
    QFont font = font_data.isValid() ? font_data.value<QFont>() : header.font();
    // The current column's caption is shown in bold.
    font.setBold(header.highlightSections());
    option.fontMetrics = QFontMetrics(font);
    // The style adds its own margins and decorations to the text width carried in the option.
    return header.style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header)
        .width();
}

void AddTexts(const QWidget& widget, std::vector<ShownText>& texts) {
    const QString where = Where(widget);
    // Blank and whitespace-only texts are dropped, and every text kept from this widget shares the
    // same path.
    auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts.push_back({where, text});
        }
    };
    // Exactly one branch runs for each widget, the first class that matches. Widgets of no listed
    // class add nothing.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        add(LabelText(*label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        add(button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        add(group->title());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            // Hidden tabs are skipped. A choice list adds all of its entries, not just the current
            // one.
            if (tabs->isTabVisible(i)) {
                add(tabs->tabText(i));
            }
        }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section)) {
                add(HeaderText(*header, section));
            }
        }
    } else if (const auto* choice = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < choice->count(); ++i) {
            add(choice->itemText(i));
        }
    } else if (const auto* list = qobject_cast<const QListView*>(&widget)) {
        // The model is checked on every pass, so a list without a model adds nothing. Only the
        // view's model column is read.
        for (int row = 0; list->model() != nullptr && row < list->model()->rowCount(); ++row) {
            add(list->model()->index(row, list->modelColumn()).data().toString());
        }
    } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        // What the user typed is theirs; the hint shows while the field is empty.
        if (field->text().isEmpty()) {
            add(field->placeholderText());
        }
    } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
        // Each line of the Log is a text of its own.
        if (box->objectName() == QStringLiteral("LogMemo")) {
            // Empty lines split off as empty strings, which add then drops.
            for (const QString& line : box->toPlainText().split(u'\n')) {
                add(line);
            }
        } else {
            add(box->toPlainText());
        }
    }
}

void AddMenuTexts(const QList<QAction*>& items, const QString& where,
                  std::vector<ShownText>& texts) {
    for (const QAction* item : items) {
        // A hidden item or a separator is skipped together with any submenu it holds.
        if (!item->isVisible() || item->isSeparator()) {
            continue;
        }
        // Each level appends the item's name, so a submenu item's path runs bar > menu > item.
        const QString place = where + QStringLiteral(" > ") + Name(*item);
        texts.push_back({place, item->text()});
        if (item->menu() != nullptr) {
            // Recursion goes one level deeper for each submenu and carries the longer path with
            // it.
            AddMenuTexts(item->menu()->actions(), place, texts);
        }
    }
}

void AddCutOff(const QWidget& widget, std::vector<ShownText>& cut) {
    const QString where = Where(widget);
    auto check = [&](const QString& text, int needed, int given) {
        // Records the text only when it needs more pixels than it has, for example " (needs 230
        // px, has 40)" appended to the widget's path.
        if (needed > given) {
            cut.push_back(
                {where + QStringLiteral(" (needs %1 px, has %2)").arg(needed).arg(given), text});
        }
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // An ElidedLabel shortens its text on purpose, so it is never reported.
        if (label->text().isEmpty() || dynamic_cast<const ElidedLabel*>(label) != nullptr) {
            return;
        }
        if (label->wordWrap()) {
            // A wrapped label is short of room when the height it needs at its present width is
            // more than its actual height. An unwrapped label is short when its hinted width is
            // more than its actual width.
            check(label->text(), label->heightForWidth(label->width()), label->height());
        } else {
            check(label->text(), label->sizeHint().width(), label->width());
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty()) {
            check(button->text(), button->sizeHint().width(), button->width());
        }
    } else if (const auto* choice = qobject_cast<const QComboBox*>(&widget)) {
        // The check compares the combo box's size hint with its width and reports the current
        // text.
        check(choice->currentText(), choice->sizeHint().width(), choice->width());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
        }
        // The whole tab bar is checked once against its size hint. Its captions are joined with "
        // | " into one reported text.
        check(captions.join(QStringLiteral(" | ")), tabs->sizeHint().width(), tabs->width());
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) {
                continue;
            }
            // A horizontal header gives each section its own width. The sections of a vertical
            // header all share the header's width.
            const int given = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                      : header->width();
            check(HeaderText(*header, section), HeaderWidthNeeded(*header, section), given);
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            // A visible menu counts as cut off when it has no geometry on the bar or when its
            // rectangle is not wholly inside the bar's rectangle.
            if (menu->isVisible() && (place.isEmpty() || !bar->rect().contains(place))) {
                cut.push_back({where + QStringLiteral(" (not on the bar)"), menu->text()});
            }
        }
    }
}

} // namespace

std::vector<ShownText> TextsShown(const QWidget& window) {
    std::vector<ShownText> texts;
    if (!window.windowTitle().isEmpty()) {
        // The title comes first, under the window's name with " (title)". Widget texts follow in
        // findChildren order.
        texts.push_back({Name(window) + QStringLiteral(" (title)"), window.windowTitle()});
    }
    for (const QWidget* widget : VisibleWidgets(window)) {
        AddTexts(*widget, texts);
    }
    return texts;
}

std::vector<ShownText> TextsSpoken(const QWidget& window) {
    std::vector<ShownText> texts;
    QList<QWidget*> widgets = VisibleWidgets(window);
    // The window itself goes first, so its own tooltip and accessible name count as well. The
    // const_cast only lets it fit into the list type.
    widgets.prepend(const_cast<QWidget*>(&window));
    for (const QWidget* widget : widgets) {
        const QString where = Where(*widget);
        for (const QString& text :
             {widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()}) {
            if (!text.isEmpty()) {
                texts.push_back({where, text});
            }
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view == nullptr || view->model() == nullptr) {
            continue;
        }
        const QAbstractItemModel& model = *view->model();
        // Every cell of the model is read, including rows scrolled out of sight, and each text
        // found is tagged " (row N)".
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                for (const int role : {int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                                       int(Qt::AccessibleDescriptionRole)}) {
                    const QString text = model.index(row, column).data(role).toString();
                    if (!text.isEmpty()) {
                        texts.push_back({where + QStringLiteral(" (row %1)").arg(row), text});
                    }
                }
            }
        }
    }
    return texts;
}

std::vector<ShownText> MenuTexts(const QMenuBar& bar) {
    std::vector<ShownText> texts;
    AddMenuTexts(bar.actions(), Where(bar), texts);
    return texts;
}

std::vector<ShownText> TextsCutOff(const QWidget& window) {
    std::vector<ShownText> cut;
    for (const QWidget* widget : VisibleWidgets(window)) {
        AddCutOff(*widget, cut);
    }
    return cut;
}

QString OutsideBrackets(const QString& text) {
    QString outside;
    int depth = 0;
    // Each "[" deepens and each matched "]" closes one level; characters are kept only at depth
    // zero. So "a [b [c] d] e]" keeps "a  e]", because the last "]" has nothing to close and is
    // kept as text.
    for (const QChar c : text) {
        if (c == u'[') {
            ++depth;
        } else if (c == u']' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            outside += c;
        }
    }
    return outside;
}

QChar AccessKey(const QString& caption) {
    // Stopping one short of the end means a trailing "&" chooses nothing. "Save && &Quit" skips
    // the pair and returns 'q'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') {
            continue;
        }
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

QStringList AccessKeyClashes(const QStringList& captions) {
    // QMap keeps keys sorted, so clash lines come out in key order. A caption listed twice clashes
    // with itself. For {"&Save", "&Select", "&Open"} the result is "s: &Save, &Select".
    QMap<QChar, QStringList> by_key;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (!key.isNull()) {
            by_key[key] << caption;
        }
    }
    QStringList clashes;
    for (auto it = by_key.cbegin(); it != by_key.cend(); ++it) {
        if (it.value().size() > 1) {
            clashes << QString(it.key()) + QStringLiteral(": ") +
                           it.value().join(QStringLiteral(", "));
        }
    }
    return clashes;
}

QStringList AccessKeyCaptions(const QWidget& window) {
    QStringList captions;
    for (const QWidget* widget : VisibleWidgets(window)) {
        QStringList own;
        // Tabs contribute every caption, including those of hidden tabs.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            own << button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Without a field to lend it to, a label shows its "&" as it is.
            if (label->buddy() != nullptr) {
                own << label->text();
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            own << group->title();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                own << tabs->tabText(i);
            }
        }
        for (const QString& caption : own) {
            // Only captions that actually choose a key are returned.
            if (!AccessKey(caption).isNull()) {
                captions << caption;
            }
        }
    }
    return captions;
}

QStringList AltShortcutCaptions(const QWidget& window) {
    QStringList captions;
    // Searches every QAction object under the window, including actions held by its menus.
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            // Only single-chord shortcuts whose modifiers are exactly Alt qualify. Alt+Shift+U or
            // a two-chord sequence is skipped.
            if (keys.count() != 1 || keys[0].keyboardModifiers() != Qt::AltModifier) {
                continue;
            }
            // Writes the key without its modifier, so Alt+U gives "U". Only single letters or
            // digits are kept.
            const QString key = QKeySequence(keys[0].key()).toString(QKeySequence::PortableText);
            if (key.size() == 1 && key[0].isLetterOrNumber()) {
                // The "&" before the key makes AccessKey return that key, so the caption can be
                // passed to AccessKeyClashes together with the menu captions. Alt+U on "USA
                // &Standard" gives a caption whose key is 'u'.
                captions << QStringLiteral("Alt+&%1 (%2)").arg(key, action->text());
            }
        }
    }
    return captions;
}

} // namespace rze::testing
