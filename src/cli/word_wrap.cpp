// Word wrapping for the texts rze prints to a console.
#include "cli/word_wrap.h"

#include <deque>

namespace rze {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n';
}

// The text's words; with `keep_brackets`, what stands in square brackets counts as one word.
std::deque<std::string> Words(std::string_view text, bool keep_brackets) {
    std::deque<std::string> words;
    std::string word;
    int depth = 0;
    for (const char c : text) {
        if (IsSpace(c) && (depth == 0 || !keep_brackets)) {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
            continue;
        }
        if (c == '[') {
            ++depth;
        } else if (c == ']' && depth > 0) {
            --depth;
        }
        word += IsSpace(c) ? ' ' : c;
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

} // namespace

std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        // Every byte but a UTF-8 continuation byte starts a character.
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::deque<std::string> words = Words(text, true);
    std::string line;
    while (!words.empty()) {
        const std::string word = words.front();
        const std::size_t needed = Columns(line) + (line.empty() ? 0 : 1) + Columns(word);
        if (needed <= width) {
            line += (line.empty() ? "" : " ") + word;
            words.pop_front();
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        } else if (word.find(' ') != std::string::npos) {
            // Brackets too long for a whole line: their words are broken as any others.
            words.pop_front();
            const std::deque<std::string> parts = Words(word, false);
            words.insert(words.begin(), parts.begin(), parts.end());
        } else {
            lines.push_back(word);
            words.pop_front();
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    // A last line of one word ("OUT") reads as left over: the word before it goes down too,
    // where the line before keeps a word of its own.
    if (lines.size() >= 2 && lines.back().find(' ') == std::string::npos) {
        std::string& before = lines[lines.size() - 2];
        const std::size_t space = before.rfind(' ');
        const std::string moved = space == std::string::npos ? "" : before.substr(space + 1);
        if (!moved.empty() && Columns(moved) + 1 + Columns(lines.back()) <= width &&
            moved.find_first_of("[]") == std::string::npos) {
            lines.back() = moved + ' ' + lines.back();
            before.resize(space);
        }
    }
    return lines;
}

} // namespace rze
