#include "shell/window/generic_logger.h"

#include <utility>

namespace rze {

namespace {
// The one hook of the process; written and read on the user-interface thread only.
LogHandler g_log_handler;
} // namespace

void SetLogHandler(LogHandler handler) {
    g_log_handler = std::move(handler);
}

void LogMessage(const QString& text) {
    if (g_log_handler) {
        g_log_handler(text);
    }
}

} // namespace rze
