/*
 * Turns what a read of a frequency list file found into notes for the user, in a fixed order:
 * channels set more than once, then the lines passed over by kind, then where the read stopped
 * early. Each helper appends to the same vector, so FileReadingNotes returns an empty one when the
 * file held none of these. Frequencies are written in the caller's NumberForm, and quoted line
 * texts have their control characters escaped.
 */
#include "file_reading_notes.h"

#include "base/escaped_controls.h"
#include "base/list_of.h"
#include "base/phrase.h"
#include "base/text_basics.h"
#include "channel_names.h"
#include "channel_plan/row_warning.h"
#include "receiver_channels.h"

#include <cstddef>

namespace rze {

namespace {

std::size_t At(int channel) {
    // Maps a channel row to an array index, so kFirstChannelRow lands at index 0 of the
    // per-channel arrays in FileReading.
    return static_cast<std::size_t>(channel - kFirstChannelRow);
}

void AddSetAgainNotes(const FileReading& file, NumberForm form,
                      std::vector<std::u16string>& notes) {
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        const std::int64_t times = file.times_set[At(channel)];
        // A channel is named only when at least two lines set it and it still ends with a value; a
        // channel without a value is skipped whatever times_set says.
        if (times < 2 || !file.channels[At(channel)]) {
            continue;
        }
        const std::u16string name = ChannelName(channel);
        const std::u16string last_line = DecimalText(file.last_line[At(channel)]);
        const std::u16string last = FrequencyTextIn(*file.channels[At(channel)], form);
        const std::u16string first_line = DecimalText(file.first_line[At(channel)]);
        const std::u16string first = FrequencyTextIn(file.first_value[At(channel)], form);
        // Two settings get their own wording; three or more say "replaced the others" and carry
        // the count, giving the last line and value before the first.
        notes.push_back(
            times == 2
                ? Say(RZE_PHRASE("SaveAccount", "%1 is set twice in the file: line %2's %3 "
                                                "replaced line %4's %5."),
                      {name, last_line, last, first_line, first})
                : Say(RZE_COUNTED("SaveAccount",
                                  "%1 is set %n times in the file: line %2's %3 replaced the "
                                  "others, line %4's %5 first.",
                                  "%1 is set %n time in the file: line %2's %3 replaced the "
                                  "others, line %4's %5 first."),
                      times, {name, last_line, last, first_line, first}));
    }
}

// The note on one line passed over.
std::u16string PassedLineNote(PassedOver kind, const PassedLine& line) {
    const std::u16string number = DecimalText(line.number);
    // Control characters of the line appear escaped in the quote rather than as raw characters.
    const std::u16string text = WithControlsEscaped(line.text);
    // A line read as no channel gets an empty name; the kComment, kNoChannel and kRunTogether
    // phrases do not use it.
    const std::u16string channel = line.channel != 0 ? ChannelName(line.channel) : u"";
    switch (kind) {
    case PassedOver::kComment:
        return Say(
            RZE_PHRASE("SaveAccount", "line %1 \"%2\" is a comment: Save does not write it again"),
            {number, text});
    case PassedOver::kNotActive:
        return Say(RZE_PHRASE("SaveAccount", "line %1 \"%2\" does not set %3, its flag is not "
                                             "\"A\": Save does not write it again"),
                   {number, text, channel});
    case PassedOver::kNoChannel:
        return Say(RZE_PHRASE("SaveAccount",
                              "line %1 \"%2\" names no channel: Save does not write it again"),
                   {number, text});
    case PassedOver::kOutOfRange:
        return Say(RZE_PHRASE("SaveAccount", "line %1 \"%2\" does not set %3, its frequency is "
                                             "outside %4: Save does not write it again"),
                   {number, text, channel, ValidFreqRangeText()});
    case PassedOver::kNameMisread:
        return Say(RZE_PHRASE("SaveAccount",
                              "line %1 \"%2\" is read as %3: Save does not write its name again"),
                   {number, text, channel});
    case PassedOver::kRunTogether:
        // Only the line number is given here, not its text, since the line holds several
        // run-together lines.
        return Say(RZE_PHRASE("SaveAccount", "Line %1 of the file holds lines that end in a "
                                             "carriage return alone: they were read as one line, "
                                             "and only its first channel was set."),
                   {number});
    case PassedOver::kCount:
        // kCount is the number of kinds, not a kind itself; AddPassedOverNotes stops below it, and
        // here it yields an empty note.
        break;
    }
    return {};
}

void AddPassedOverNotes(const FileReading& file, std::vector<std::u16string>& notes) {
    // Kinds come in enum order, so comments come first and run-together lines last; each kind
    // lists its kept lines and then counts the rest.
    for (std::size_t k = 0; k < file.passed_over.size(); ++k) {
        const auto kind = static_cast<PassedOver>(k);
        const PassedLines& lines = file.passed_over[k];
        for (const PassedLine& line : lines.first) {
            notes.push_back(PassedLineNote(kind, line));
        }
        const std::int64_t more = lines.count - static_cast<std::int64_t>(lines.first.size());
        // With a count of 8 and 5 lines kept, "and 3 more lines of this kind" follows; nothing is
        // added when every line was kept.
        if (more > 0) {
            notes.push_back(Say(RZE_COUNTED("SaveAccount", "and %n more lines of this kind",
                                            "and %n more line of this kind"),
                                more));
        }
    }
}

void AddStopNote(const FileReading& file, NumberForm form, std::vector<std::u16string>& notes) {
    // stopped_at_line is 0 when the read reached the end, so there is nothing to say.
    if (file.stopped_at_line == 0) {
        return;
    }
    std::vector<std::u16string> unreached;
    // Lists the channels in row order, each with the value a later line would have left; the read
    // took none of them.
    for (int channel = kFirstChannelRow; channel <= kLastChannelRow; ++channel) {
        if (const auto& value = file.unreached[At(channel)]) {
            unreached.push_back(ChannelName(channel) + u" " + FrequencyTextIn(*value, form));
        }
    }
    const std::u16string line = DecimalText(file.stopped_at_line);
    // With no channel set beyond the stop, the note says only that the rest was not read.
    if (unreached.empty()) {
        notes.push_back(
            Say(RZE_PHRASE("SaveAccount", "The read stopped at line %1: what the file holds from "
                                          "there on was not read, and Save does not write it."),
                {line}));
        return;
    }
    // The number of unreached channels picks the singular or plural wording.
    notes.push_back(Say(RZE_COUNTED("SaveAccount",
                                    "The read stopped at line %1: %2, which the file sets from "
                                    "there on, were not read, and Save does not write them.",
                                    "The read stopped at line %1: %2, which the file sets from "
                                    "there on, was not read, and Save does not write it."),
                        static_cast<std::int64_t>(unreached.size()), {line, ListOf(unreached)}));
}

} // namespace

std::vector<std::u16string> FileReadingNotes(const FileReading& file, NumberForm form) {
    std::vector<std::u16string> notes;
    // Set-again notes come first, then passed-over lines, then the stop, so the notes follow the
    // order described above.
    AddSetAgainNotes(file, form, notes);
    AddPassedOverNotes(file, notes);
    AddStopNote(file, form, notes);
    return notes;
}

} // namespace rze
