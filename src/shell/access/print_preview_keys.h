#pragma once

class QPrintPreviewDialog;

// Qt's print preview keeps the keyboard focus off the buttons of its tool bar, so Print, Page
// setup and the page and zoom buttons could only be clicked. Prepared here, each of them takes
// Tab in the order the bar shows them, after the page view, which has the focus first and shows
// it; Ctrl+P prints, as it opened the preview.
namespace rze {

void PreparePreviewForKeys(QPrintPreviewDialog& preview);

} // namespace rze
