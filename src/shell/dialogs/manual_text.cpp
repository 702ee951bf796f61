/*
 * Prepares the manual's text for display. ManualForSystem keeps only the lines meant for the
 * running system, as marking comments divide them. SetCodeFont gives each fixed-pitch fragment of
 * an already built document a list of monospace families to choose from.
 */
#include "shell/dialogs/manual_text.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <optional>

namespace rze {

namespace {

enum class PartFor { kEverySystem, kPosix, kWindows };

// What a marking line starts, or nothing when `line` is text.
std::optional<PartFor> Marking(const QString& line) {
    const QString trimmed = line.trimmed();
    // The whole trimmed line must match, so an indented marking counts, while a marking with other
    // text on its line stays text.
    if (trimmed == QLatin1String("<!-- Linux -->")) {
        return PartFor::kPosix;
    }
    if (trimmed == QLatin1String("<!-- Windows -->")) {
        return PartFor::kWindows;
    }
    if (trimmed == QLatin1String("<!-- every system -->")) {
        return PartFor::kEverySystem;
    }
    return std::nullopt;
}

} // namespace

QString ManualForSystem(const QString& markdown, SystemFamily system) {
    // Every system but Windows reads the Linux parts.
    const PartFor own = system == SystemFamily::kWindows ? PartFor::kWindows : PartFor::kPosix;
    QStringList kept;
    // Text before the first marking is for every system. A marking holds until the next one, and
    // the marking lines themselves are dropped. For example, on Windows the lines "a", "<!-- Linux
    // -->", "b", "<!-- every system -->", "c" keep "a" and "c".
    PartFor part = PartFor::kEverySystem;
    for (const QString& line : markdown.split(u'\n')) {
        if (const std::optional<PartFor> marking = Marking(line)) {
            part = *marking;
        } else if (part == PartFor::kEverySystem || part == own) {
            kept.append(line);
        }
    }
    return kept.join(u'\n');
}

QStringList CodeFontFamilies() {
    return {QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
            QStringLiteral("monospace")};
}

void SetCodeFont(QTextDocument& document) {
    QTextCharFormat code;
    code.setFontFamilies(CodeFontFamilies());
    code.setFontStyleHint(QFont::Monospace);
    code.setFontFixedPitch(true);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Only fragments that are already fixed-pitch, the code, are touched. The merge keeps
            // their other properties, such as weight or colour.
            if (!fragment.isValid() || !fragment.charFormat().fontFixedPitch()) {
                continue;
            }
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(code);
        }
    }
}

} // namespace rze
