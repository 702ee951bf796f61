#pragma once

#include "exchange/file_reading.h"
#include "shell/commands/command_links.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

// File > Versions...: the earlier versions of the current plan that Save kept, each shown beside
// the table as Compare shows a file, or restored into the table as one step that Undo takes back.
namespace rze {

class PlanDocument;
class PlanFileCommands;
class VersionStore;
class VersionsQuestion;
struct VersionEntry;

class VersionCommands {
    Q_DECLARE_TR_FUNCTIONS(VersionCommands)

public:
    // `comparison` shows a version as Compare shows a file. Everything named must outlive this
    // object.
    VersionCommands(CommandLinks links, PlanDocument& document, PlanFileCommands& comparison,
                    const VersionStore& store, VersionsQuestion& question);

    Commands MenuRows();

    // Lists the versions of the current plan; the one the user picks is shown or restored.
    void Versions();

private:
    // The channels of a version, read from its bytes as Open reads a file. Raises Error.
    ReceiverChannels ChannelsOf(const std::u16string& plan, int number) const;
    std::vector<VersionEntry> Entries(const std::u16string& plan) const;
    void Restore(const std::u16string& plan, int number);

    CommandLinks links_;
    PlanDocument& document_;
    PlanFileCommands& comparison_;
    const VersionStore& store_;
    VersionsQuestion& question_;
};

} // namespace rze
