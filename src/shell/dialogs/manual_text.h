#pragma once

#include "platform/system_family.h"

#include <QString>

class QTextDocument;

// The manual's text as the window shows it. The manual is one Markdown file for every system;
// a part that holds for one system only stands between the comment lines "<!-- Linux -->" or
// "<!-- Windows -->" and "<!-- every system -->", which web pages of the repository hide.
namespace rze {

// `markdown` without the parts of the other system and without the marking lines.
QString ManualForSystem(const QString& markdown, SystemFamily system);

// The faces for code and commands, in order: the first one installed is used, on any system.
QStringList CodeFontFamilies();

// Sets the code and commands of `document` in CodeFontFamilies(): Qt's Markdown reader gives
// them the system's fixed font, which some systems set in a serif face.
void SetCodeFont(QTextDocument& document);

} // namespace rze
