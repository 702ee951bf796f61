#pragma once

// The subcommands that the table in command_table.cpp names, each run with its Invocation and
// returning the exit status. Usage errors are raised as UsageError.
namespace rze {

struct Invocation;

// plan_commands.cpp: a plan opened, shown, saved and compared as the editor does.
int RunShow(const Invocation& call);
int RunSave(const Invocation& call);
int RunSavePreset(const Invocation& call);
int RunDiff(const Invocation& call);
// Like diff(1): 0 when the plans give the same channels, 1 when they differ, 2 when a file
// cannot be read, so that trouble is never taken for a difference.
inline constexpr int kDiffTrouble = 2;

// exchange_commands.cpp: numbers and CSV tables in, CSV tables out.
int RunImport(const Invocation& call);
int RunExport(const Invocation& call);
int RunImportCsv(const Invocation& call);

// check_commands.cpp: the reader's verdict on each line, and the licence check.
int RunCheck(const Invocation& call);

// sheet_command.cpp: the printed sheet of a plan.
int RunSheet(const Invocation& call);

// versions_command.cpp: the earlier versions of a plan that Save kept, listed and written out.
int RunVersions(const Invocation& call);

// help_commands.cpp: the usage text and the version.
int RunHelp(const Invocation& call);
int RunVersion(const Invocation& call);

} // namespace rze
