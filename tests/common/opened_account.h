#pragma once

#include "channel_plan/memory_cell_store.h"
#include "common/temp_folder.h"
#include "exchange/frequency_file.h"
#include "exchange/save_account.h"
#include "exchange/status_sink.h"

#include <string>

namespace rze::testing {

// Opens a file of these bytes as the editor does and gives the account of saving it at once.
inline SaveAccount AccountOfOpened(const std::string& bytes) {
    TempFolder dir;
    WriteBytes(dir / "plan.cfg", bytes);
    MemoryCellStore table;
    NullStatusSink status;
    FrequencyListRead found;
    OpenFrequencyList(table, U16(dir / "plan.cfg"), status, found);
    return AccountOfSave(table, &found.reading);
}

} // namespace rze::testing
