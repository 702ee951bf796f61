#pragma once

#include <QString>
#include <string>

class QObject;

// Paths in text that wraps (About, the Log): a long path breaks only after a folder separator,
// never after a drive's "C:" nor at a blank or a hyphen in a folder's name. The shown text carries
// invisible marks for this: a zero-width space after each separator and a word joiner between
// the other characters, and a blank is shown as a no-break space. A copy of the text to the
// clipboard is given without them, blanks as blanks.
namespace rze {

// The path as shown.
QString WrappablePath(const QString& path);

// A file's path as the window writes it into a sentence of the Log or the status line: its
// control characters escaped, so that it stays on its line, and wrappable as above.
QString PathInText(const std::u16string& path);

// The text without the marks: as it was before.
QString WithoutPathMarks(const QString& shown);

// While `owner` lives, text copied to the clipboard from the program's windows is put there
// without the marks.
void KeepCopiedPathsPlain(QObject& owner);

} // namespace rze
