#pragma once

#include <QCoreApplication>
#include <string>

// Where Import from clipboard and the table's paste get their text and the table's copy puts
// it; tests put their own text here.
namespace rze {

class ClipboardSource {
    Q_DECLARE_TR_FUNCTIONS(ClipboardSource)

public:
    virtual ~ClipboardSource() = default;
    // The clipboard's text, empty when it holds none. Raises Error "Cannot open clipboard: %s"
    // when the clipboard cannot be reached.
    virtual std::u16string Text() = 0;
    // Puts `text` on the clipboard.
    virtual void SetText(const std::u16string& text) = 0;
};

// The system clipboard through Qt.
class QtClipboardSource final : public ClipboardSource {
public:
    std::u16string Text() override;
    void SetText(const std::u16string& text) override;
};

} // namespace rze
