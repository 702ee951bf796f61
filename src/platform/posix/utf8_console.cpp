/*
 * Leaves the console as it is: Changes holds nothing and the constructor ignores its argument.
 */
#include "platform/utf8_console.h"

namespace rze {

struct Utf8Console::Changes {};

Utf8Console::Utf8Console(RedirectedText /*redirected*/) {}

Utf8Console::~Utf8Console() = default;

} // namespace rze
