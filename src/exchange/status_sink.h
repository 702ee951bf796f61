#pragma once

#include <string>

namespace rze {

// Where progress texts go: the status bar in the editor, nothing or standard error elsewhere.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void Stat(const std::u16string& text) = 0;
};

// A sink that drops every text.
class NullStatusSink final : public StatusSink {
public:
    void Stat(const std::u16string&) override {}
};

} // namespace rze
