#pragma once

#include "base/phrase.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// rze's texts as it prints them: in UTF-8, with values that are UTF-8 too (a file's name as the
// system gave it, whose bytes need not be UTF-8 and are put in as they are).
namespace rze {

// Whom a text is said to: a person, in the user's language, or a script reading the JSON,
// which gets the same English in every language.
enum class Speech { kPerson, kScript };

std::string SayUtf8(Phrase phrase, std::initializer_list<std::string_view> values = {},
                    Speech speech = Speech::kPerson);
std::string SayUtf8(CountedPhrase phrase, std::int64_t count,
                    std::initializer_list<std::string_view> values = {},
                    Speech speech = Speech::kPerson);

// ListOf for rze's UTF-8 names: commas between them, and `last_two` ("%1 or %2") joining the
// last to the others.
std::string Listed(const std::vector<std::string>& names, Phrase last_two);

} // namespace rze
