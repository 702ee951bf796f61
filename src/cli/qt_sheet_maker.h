#pragma once

#include "rze_cli.h"

#include <memory>

namespace rze {

// The sheet maker of a program built with Qt: a QGuiApplication on the offscreen platform
// (rze shows no window and needs no display), the page laid out by the sheet library on the
// locale's paper, the PDF saved as a frequency list file is.
std::unique_ptr<SheetMaker> MakeQtSheetMaker();

} // namespace rze
