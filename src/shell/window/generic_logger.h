#pragma once

#include <QString>
#include <functional>

// The log hook: any part of the program sends a line to the activity log through LogMessage,
// without knowing the window that shows it. The window installs its Log here at start-up.
namespace rze {

using LogHandler = std::function<void(const QString&)>;

// Stores the routine that receives every later LogMessage, replacing any earlier one. An empty
// handler unsets the hook again (the window does so when it is destroyed).
void SetLogHandler(LogHandler handler);

// Passes the text to the installed routine; without one the text is dropped for good.
void LogMessage(const QString& text);

} // namespace rze
