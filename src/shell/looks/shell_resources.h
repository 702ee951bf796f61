#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

class QColor;

// The pictures built into the program. They are drawn from vector sources, so they are sharp
// at every scale of the screen.
namespace rze {

// Registers the shell's resources; the library is static, so its resources need a call.
void InitShellResources();

// The logo's size in the window's own pixels.
inline constexpr QSize kLogoSize{84, 36};

// The maker's logo, kLogoSize with transparency, drawn for a screen of `device_pixel_ratio`
// and readable on `background`.
QPixmap VessikLogo(const QColor& background, qreal device_pixel_ratio = 1.0);

// The logo as a picture on the window: drawn when first painted, and again when the colours or
// the screen's scale change.
class LogoLabel final : public QLabel {
public:
    explicit LogoLabel(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawLogo();
};

// The program's icon for its windows and task bar button.
QIcon ProgramIcon();

// The check mark on the warning's button, visible on a button of colour `background`.
QIcon CheckMarkIcon(const QColor& background);

} // namespace rze
