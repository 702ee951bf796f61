#pragma once

#include <QString>

class QPlainTextEdit;

// The activity log's text box keeps a bounded number of lines: once it holds more than 250,
// the next line first cuts it to its newest 225. Lines are the box's stored lines (paragraphs),
// whether or not word wrap shows them on several rows; typed lines count like any other.
namespace rze {

inline constexpr int kLogTrimAbove = 250;
inline constexpr int kLogKeptOnTrim = 225;

// The number of lines the box holds; 0 when it is empty.
int LogLineCount(const QPlainTextEdit& memo);

// Appends `line` as the newest line, trimming first (with redrawing suspended while lines go).
void AppendLogLine(QPlainTextEdit& memo, const QString& line);

} // namespace rze
