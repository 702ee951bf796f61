#pragma once

#include "exchange/status_sink.h"

#include <string>

namespace rze::testing {

// A status line nobody reads, for the commands that report as they go.
class SilentStatus final : public StatusSink {
public:
    void Stat(const std::u16string&) override {}
};

} // namespace rze::testing
