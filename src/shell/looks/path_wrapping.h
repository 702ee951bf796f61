#pragma once

#include <QString>

class QObject;

// Paths in text that wraps (About): a long path breaks only after a folder separator,
// never after a drive's "C:" nor at a hyphen in a folder's name. The shown text carries
// invisible marks for this: a zero-width space after each separator and a word joiner between
// the other characters. A copy of the text to the clipboard is given without them.
namespace rze {

// The path as shown.
QString WrappablePath(const QString& path);

// The text without the marks: as it was before.
QString WithoutPathMarks(const QString& shown);

// While `owner` lives, text copied to the clipboard from the program's windows is put there
// without the marks.
void KeepCopiedPathsPlain(QObject& owner);

} // namespace rze
