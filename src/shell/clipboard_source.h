#pragma once

#include <string>

// Where the Import from clipboard command gets its text; tests put their own text here.
namespace rze {

class ClipboardSource {
public:
    virtual ~ClipboardSource() = default;
    // The clipboard's text, empty when it holds none. Raises Error "Cannot open clipboard: %s"
    // when the clipboard cannot be reached.
    virtual std::u16string Text() = 0;
};

// The system clipboard through Qt.
class QtClipboardSource final : public ClipboardSource {
public:
    std::u16string Text() override;
};

} // namespace rze
