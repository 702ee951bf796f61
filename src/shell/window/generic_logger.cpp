#include "shell/window/generic_logger.h"

#include <utility>

namespace rze {

namespace {
// The one hook of the process and who installed it; written and read on the user-interface
// thread only.
LogHandler g_log_handler;
const void* g_log_handler_owner = nullptr;
} // namespace

void SetLogHandler(LogHandler handler, const void* owner) {
    g_log_handler = std::move(handler);
    g_log_handler_owner = owner;
}

void ReleaseLogHandler(const void* owner) {
    if (owner != nullptr && owner == g_log_handler_owner) {
        SetLogHandler({});
    }
}

void LogMessage(const QString& text) {
    if (g_log_handler) {
        g_log_handler(text);
    }
}

} // namespace rze
