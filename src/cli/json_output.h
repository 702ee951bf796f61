#pragma once

#include "base/json_writer.h"
#include "cli/plan_io.h"
#include "exchange/receiver_channels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the JSON documents of show, check and diff have in common (the manual page's JSON
// section describes them).
namespace rze {

// The layout of the documents, as their "rze" key gives it: raised when a key changes its
// meaning or goes away, not when one is added.
inline constexpr int kJsonLayout = 1;

// Opens the document: {"rze":1,"command":"check" ...
void BeginJsonDocument(JsonWriter& json, std::string_view command);

// Closes it and ends the line.
void EndJsonDocument(JsonWriter& json, std::ostream& out);

// "file": the name as given, and for a name that is not UTF-8 (each byte that is not becomes
// U+FFFD there) "file_bytes": the name's bytes in hexadecimal.
void FileFields(JsonWriter& json, const std::string& file);

// "error": {"code": "read_error", "line": 3, "text": "..."}, "line" only when the error is in a
// line's text.
void ErrorField(JsonWriter& json, const ReadFailure& failure);

// Takes --json out of the operands of show and diff, and the "--" that ends the options; true
// when --json was there.
bool TakeJsonOption(std::vector<std::string>& operands);

class CellStore;

// plan_json.cpp: the documents of show and diff.
// `table` is the table opening the file gave, null when it could not be opened; `channels`
// those the file's lines set.
void PrintShowJson(std::ostream& out, const std::string& file, const CellStore* table,
                   const ReceiverChannels& channels, const std::optional<ReadFailure>& failure);
// `differences` is null when a plan could not be read.
void PrintDiffJson(std::ostream& out, const std::array<std::string, 2>& files,
                   const std::array<std::optional<ReadFailure>, 2>& failures,
                   const std::vector<ChannelDifference>* differences);

} // namespace rze
