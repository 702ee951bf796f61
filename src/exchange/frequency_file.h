#pragma once

#include "channel_plan/cell_store.h"
#include "status_sink.h"

#include <string>

// The frequency list file: 27 lines such as "L1:461.0250,A", banks L, M and H of nine channels.
namespace rze {

// Sets channel rows from the lines of the file. Raises InOutError or ConversionError; rows set
// by earlier lines keep their text.
void ReadFreq(CellStore& store, const std::u16string& path, StatusSink& status);

// Writes the 27 lines of the table to the file. Raises InOutError; the previous file is then
// left as it was.
void SaveFreq(const CellStore& store, const std::u16string& path, StatusSink& status);

// What Open does once the user has chosen a file: Clear All, read, Pack.
void OpenFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status);

// What Save does once the user has chosen a file: Pack, write.
void SaveFrequencyList(CellStore& store, const std::u16string& path, StatusSink& status);

} // namespace rze
