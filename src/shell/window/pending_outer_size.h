#pragma once

#include <QSize>
#include <optional>

class QWidget;

// A top-level window learns its frame from the window manager only once it is on the screen.
// An outer size set before then becomes the client size, and the window would come up larger
// by its frame on every run that restores the size it had. This keeps the outer size asked for
// until the frame is known, then takes the frame off the client.
namespace rze {

class PendingOuterSize {
public:
    // Remembers the window's outer size as it stands, if its frame is not known yet.
    void Remember(const QWidget& window);

    // Once the frame is known, resizes the client so that the outer size is the remembered
    // one, and forgets it. Call it when the window is shown, moved or resized.
    void Apply(QWidget& window);

private:
    std::optional<QSize> outer_;
};

} // namespace rze
