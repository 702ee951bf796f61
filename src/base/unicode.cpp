/*
 * Converts between UTF-8 and UTF-16 so that any byte string survives the round trip. FromUtf8
 * decodes well-formed sequences and turns each byte it cannot place into the lone surrogate U+DC00
 * + byte; ToUtf8 turns such a surrogate back into that byte. Utf8Decoder feeds FromUtf8 piece by
 * piece, holding a sequence cut at a piece's end in its pending bytes until the next Decode or
 * Finish. HasUnencodableSurrogate and SurvivesUtf8 check whether a text makes the round trip.
 */
#include "unicode.h"

namespace rze {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point no larger than 0x10FFFF. U+20AC gives E2 82 AC: 0x20AC >> 12 is 2, (0x20AC
// >> 6) & 0x3F is 0x02 and 0x20AC & 0x3F is 0x2C, each under its marker bits.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// U+1F600 gives D83D DE00: 0x1F600 - 0x10000 is 0xF600, whose top ten bits are 0x3D and low ten
// bits 0x200.
void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

} // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t c = unit;
        // A pair is tested first, so a high surrogate followed by DC80 is one character (U+10080),
        // not an escaped byte.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsEscapedByte(unit)) {
            // The escaped byte goes out raw, not UTF-8 encoded; unit - 0xDC00 lies in 0x80 to
            // 0xFF.
            out += static_cast<char>(unit - 0xDC00);
            continue;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A lone surrogate that stands for no byte is lost here, written as the three bytes of
            // U+FFFD.
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        // A sequence cut short by the end of the text fails here, as does a lead byte of F8 or
        // above, whose length stays 0.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values beyond
        // 0x10FFFF and encoded surrogates (ED A0 80), each of which is then escaped byte by byte.
        if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            AppendUtf16(out, c);
            i += length;
        } else {
            out += static_cast<char16_t>(0xDC00 + lead); // lead >= 0x80: only those fail
            // Only the lead byte is consumed. Decoding resumes at the next byte, so the
            // continuation bytes that followed are each escaped in turn.
            ++i;
        }
    }
    return out;
}

namespace {

// The length of the sequence a lead byte begins, or 0 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

// Pieces E2 82 and then AC: the first call holds both bytes, because the lead E2 is second from
// the end and needs 3 bytes, and outputs nothing. The second call completes U+20AC.
void Utf8Decoder::Decode(std::string_view piece, std::u16string& out) {
    std::string text = std::move(pending_);
    pending_.clear();
    text.append(piece);
    // A lead byte among the last three whose sequence runs past the end, with only
    // continuation bytes after it, may be completed by the next piece.
    std::size_t keep_from = text.size();
    // The scan stops at the first byte that is not a continuation. A lead whose sequence fits, an
    // ASCII byte, or three trailing continuation bytes hold nothing back and are decoded now.
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const std::size_t at = text.size() - back;
        const auto b = static_cast<unsigned char>(text[at]);
        if (IsContinuation(b)) {
            continue;
        }
        if (SequenceLength(b) > back) {
            keep_from = at;
        }
        break;
    }
    pending_ = text.substr(keep_from);
    text.resize(keep_from);
    out += FromUtf8(text);
}

void Utf8Decoder::Finish(std::u16string& out) {
    // Any bytes held here are an unfinished sequence, so FromUtf8 escapes each of them.
    out += FromUtf8(pending_);
    pending_.clear();
}

bool HasUnencodableSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
        } else if ((IsHighSurrogate(unit) || IsLowSurrogate(unit)) && !IsEscapedByte(unit)) {
            return true;
        }
    }
    return false;
}

bool SurvivesUtf8(std::u16string_view text) {
    // Costs two full conversions of the text.
    return FromUtf8(ToUtf8(text)) == text;
}

} // namespace rze
