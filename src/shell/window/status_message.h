#pragma once

#include "shell/window/elided_label.h"

#include <QString>

// The status line's text, which says what the last command did. A text longer than the line
// ends in "…" where the line ends, and its tooltip and its name for screen readers keep it
// whole. A screen reader announces each new text: the label is a notification to it, and it
// appears to the reader with its text and goes when the line is cleared (Qt's AT-SPI bridge
// passes that on as the "showing" state, on which screen readers speak a notification; it drops
// the Alert event, and a new name it passes on is spoken only for the object with the focus).
namespace rze {

class StatusMessage final : public ElidedLabel {
    Q_OBJECT

public:
    explicit StatusMessage(QWidget* parent = nullptr);

    // Shows `text`, whole in the tooltip since the line may shorten it, and has it announced.
    void ShowMessage(const QString& text);
};

} // namespace rze
