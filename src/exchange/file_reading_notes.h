#pragma once

#include "channel_plan/frequency_text.h"
#include "file_reading.h"

#include <string>
#include <vector>

// What a Save of a plan loses of the file it was read from, beyond its channels: lines set
// twice, lines passed over, lines run together, lines the read never reached. One whole
// sentence each, in the order of the file's lines within each kind; at most kNamedPassedLines
// of a kind, then how many more. The frequencies in them are said in `form`; the lines passed
// over are quoted as the file holds them.
namespace rze {

std::vector<std::u16string> FileReadingNotes(const FileReading& file,
                                             NumberForm form = NumberForm::kFile);

} // namespace rze
