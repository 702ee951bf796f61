#include "shell/window/status_message.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rze {

namespace {

// The status text as a notification, named by its text and hidden from the reader while there
// is none.
class StatusMessageAccessible final : public QAccessibleWidget {
public:
    explicit StatusMessageAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return Label().text();
        case QAccessible::Description:
            // Not the tooltip, which repeats the text.
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Label().text().isEmpty()) {
            state.invisible = true;
        }
        return state;
    }

private:
    const QLabel& Label() const { return *static_cast<const QLabel*>(widget()); }
};

QAccessibleInterface* StatusMessageInterface(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(StatusMessage::staticMetaObject.className())) {
        return nullptr;
    }
    return new StatusMessageAccessible(static_cast<QWidget*>(object));
}

void Announce(QLabel& label, QAccessible::Event event) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent announced(&label, event);
    QAccessible::updateAccessibility(&announced);
}

} // namespace

StatusMessage::StatusMessage(QWidget* parent) : ElidedLabel(Qt::ElideRight, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&StatusMessageInterface);
        return true;
    }();
    (void)installed;
}

void StatusMessage::ShowMessage(const QString& text) {
    const bool was_shown = !this->text().isEmpty();
    setText(text);
    setToolTip(text);
    // A new text appears anew, also where it replaces another one.
    if (was_shown) {
        Announce(*this, QAccessible::ObjectHide);
    }
    if (!text.isEmpty()) {
        Announce(*this, QAccessible::ObjectShow);
    }
}

} // namespace rze
