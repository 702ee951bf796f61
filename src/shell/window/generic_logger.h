#pragma once

#include <QString>
#include <functional>

// The log hook: any part of the program sends a line to the activity log through LogMessage,
// without knowing the window that shows it. A window installs its Log here at start-up; with
// several windows, the one that installed it last receives the lines.
namespace rze {

using LogHandler = std::function<void(const QString&)>;

// Stores the routine that receives every later LogMessage, replacing any earlier one, as
// `owner`'s (none: nobody's). An empty handler unsets the hook again.
void SetLogHandler(LogHandler handler, const void* owner = nullptr);

// Unsets the hook when `owner` installed the routine in place now; a routine installed by
// another since stays (a window does this when it is destroyed).
void ReleaseLogHandler(const void* owner);

// Passes the text to the installed routine; without one the text is dropped for good.
void LogMessage(const QString& text);

} // namespace rze
