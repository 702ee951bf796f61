#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

// Menu shortcuts come before the control that has the focus. Qt asks the focused control
// first, and a line edit or text box claims some keys for itself (Ctrl+Ins copies, Ctrl+Del
// deletes a word); installed on such a control, this filter refuses that claim for the menu's
// keys, so the menu's shortcut runs and the control never sees the key.
namespace rze {

class MenuKeyPassThrough final : public QObject {
    Q_OBJECT

public:
    explicit MenuKeyPassThrough(QObject* parent = nullptr) : QObject(parent) {}

    void SetKeys(QList<QKeySequence> keys) { keys_ = std::move(keys); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QList<QKeySequence> keys_;
};

} // namespace rze
