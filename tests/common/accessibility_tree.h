#pragma once

#include <QAccessible>
#include <QMetaEnum>
#include <QString>
#include <QWidget>
#include <functional>

// Qt's accessibility tree as a screen reader reads it: the objects a person can reach in a
// window, and what a reader would miss on each of them.
namespace rze::testing {

// Qt's name of the role ("ComboBox").
inline QString RoleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key != nullptr ? QString::fromLatin1(key) : QString::number(role, 16);
}

// The object as a message names it: role, name and, for a widget, its object name.
inline QString Describe(QAccessibleInterface& node) {
    QString text = RoleName(node.role()) + QStringLiteral(" \"") + node.text(QAccessible::Name) +
                   QLatin1Char('"');
    if (node.object() != nullptr && !node.object()->objectName().isEmpty()) {
        text += QStringLiteral(" (") + node.object()->objectName() + QLatin1Char(')');
    }
    return text;
}

// Calls `visit` with `node` and every object under it that a person can reach: neither
// invisible nor offscreen, and under no object that is. `path` is the chain of objects from
// the first one down to the one visited.
inline void
ForEachReachable(QAccessibleInterface& node,
                 const std::function<void(QAccessibleInterface&, const QString& path)>& visit,
                 const QString& path = {}) {
    const QAccessible::State state = node.state();
    if (state.invisible || state.offscreen) {
        return;
    }
    const QString here =
        path.isEmpty() ? Describe(node) : path + QStringLiteral(" > ") + Describe(node);
    visit(node, here);
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) {
            ForEachReachable(*child, visit, here);
        }
    }
}

// True when a label names `node` (a label whose buddy it is).
inline bool HasLabel(QAccessibleInterface& node) {
    for (const auto& [label, relation] : node.relations(QAccessible::Label)) {
        if (label != nullptr && !label->text(QAccessible::Name).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

// What a reader misses on `node`: "no role", "no name", or nothing. Objects that only hold
// others or that a reader passes over (panes, groups, splitters, scroll bars, separators, grips)
// need no name; a cell's name is its text, which may be blank. On Linux Qt names a choice box by
// its value, as the desktop does, and a reader takes its name from its label; elsewhere the
// label is its name when it has none of its own.
inline QString NamingFault(QAccessibleInterface& node) {
    switch (node.role()) {
    case QAccessible::NoRole:
        return QStringLiteral("no role");
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::LayeredPane:
    case QAccessible::Splitter:
    case QAccessible::Border:
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::Grip:
    case QAccessible::Cell:
        return {};
    case QAccessible::ComboBox:
        if (const auto* box = qobject_cast<const QWidget*>(node.object());
            box != nullptr && box->accessibleName().trimmed().isEmpty() && !HasLabel(node)) {
            return QStringLiteral("no name of its own and no label");
        }
        return {};
    default:
        return node.text(QAccessible::Name).trimmed().isEmpty() ? QStringLiteral("no name")
                                                                : QString();
    }
}

} // namespace rze::testing
