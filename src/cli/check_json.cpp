// The JSON document of "check": what the text printer says in lines, with a stable code beside
// each English text, so that a script never reads the texts meant for people.
#include "base/json_writer.h"
#include "base/unicode.h"
#include "cli/check_printer.h"
#include "cli/json_output.h"
#include "exchange/channel_names.h"
#include "exchange/receiver_channels.h"

#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace rze {

namespace {

// Maps each verdict of the reader to the fixed code that a script keys on. The English "text"
// beside it follows the wording and the speech, but the code does not. "unknown" is reached only
// for a value outside the listed kinds.
std::string_view VerdictCode(LineOutcome::Kind kind) {
    using Kind = LineOutcome::Kind;
    switch (kind) {
    case Kind::Empty:
        return "empty";
    case Kind::Comment:
        return "comment";
    case Kind::RowOutOfRange:
        return "no_channel";
    case Kind::Unused:
        return "unused";
    case Kind::NotActive:
        return "not_active";
    case Kind::InvalidFreq:
        return "invalid_frequency";
    case Kind::SetsRow:
        return "sets";
    }
    return "unknown";
}

// Gives each finding kind the same kind of fixed code, written as the "code" of each entry of a
// file's "findings" array.
std::string_view FindingCode(FindingKind kind) {
    switch (kind) {
    case FindingKind::kNotWritable:
        return "not_writable";
    case FindingKind::kNotOnLicence:
        return "not_on_licence";
    case FindingKind::kNarrowLicence:
        return "narrow_licence";
    case FindingKind::kOutsideBand:
        return "outside_band";
    case FindingKind::kOffRaster:
        return "off_raster";
    }
    return "unknown";
}

// The arrays of a file's object, in the order the check tells them.
enum class Part { kLines, kNotes, kFindings, kCount };
// Indexed by Part, so kCount has no key of its own. It serves as the length of written_ and, as
// kNone, as the mark that no array is open.
constexpr std::string_view kPartKeys[] = {"lines", "notes", "findings"};

class JsonPrinter final : public CheckPrinter {
public:
    // Starts the document at once, with one object per licence list. Lines are kept only when no
    // licence is given, because only that check reports each line of a file.
    JsonPrinter(std::ostream& out, const std::vector<std::string>& licences)
        : out_(out), json_(out), lines_kept_(licences.empty()) {
        BeginJsonDocument(json_, "check");
        json_.Key("licences");
        json_.BeginArray();
        for (const std::string& list : licences) {
            json_.BeginObject();
            FileFields(json_, list);
            json_.EndObject();
        }
        json_.EndArray();
    }

    // The object is written at document level, before any file. When several licences could match,
    // the code tells the script that --call-sign must pick one and lists them. Finish still writes
    // "files", empty.
    void LicenceError(const LicenceFailure& failure) override {
        json_.Key("error");
        json_.BeginObject();
        json_.StringField("code",
                          failure.choices.empty() ? "licence_error" : "licence_choice_needed");
        json_.StringField("text", failure.message);
        if (!failure.choices.empty()) {
            // The licences --call-sign may choose, by any of their names.
            json_.Key("licences");
            json_.BeginArray();
            for (const LicenceFound& found : failure.choices) {
                json_.BeginObject();
                json_.StringField("number", ToUtf8(found.holder.number));
                json_.StringField("call_sign", ToUtf8(found.holder.call_sign));
                json_.StringField("licensee", ToUtf8(found.holder.licensee));
                json_.IntegerField("frequencies", static_cast<std::int64_t>(found.frequencies));
                json_.EndObject();
            }
            json_.EndArray();
        }
        json_.EndObject();
    }
    // The "files" array opens with the first file. written_ is reset so that EndFile fills in only
    // the arrays this file lacks.
    void BeginFile(const std::string& file) override {
        if (!files_open_) {
            json_.Key("files");
            json_.BeginArray();
            files_open_ = true;
        }
        json_.BeginObject();
        FileFields(json_, file);
        written_ = {};
    }
    void Line(std::int64_t number, const LineOutcome& outcome,
              const std::optional<Replacement>& replaced) override {
        Enter(Part::kLines);
        json_.BeginObject();
        json_.IntegerField("line", number);
        json_.StringField("verdict", VerdictCode(outcome.kind));
        // Empty, comment and out-of-range lines have no channel row, so they carry no "channel".
        if (outcome.kind != LineOutcome::Kind::Empty &&
            outcome.kind != LineOutcome::Kind::Comment &&
            outcome.kind != LineOutcome::Kind::RowOutOfRange) {
            json_.StringField("channel", ToUtf8(ChannelName(static_cast<int>(outcome.row))));
        }
        if (outcome.kind == LineOutcome::Kind::SetsRow) {
            json_.StringField("frequency", ToUtf8(ChannelFrequencyText(outcome.value)));
        }
        if (replaced) {
            json_.Key("replaces");
            json_.BeginObject();
            json_.IntegerField("line", replaced->line);
            json_.StringField("frequency", ToUtf8(ChannelFrequencyText(replaced->value)));
            json_.EndObject();
        }
        json_.StringField("text", LineVerdictText(outcome, replaced, Speech::kScript));
        // These notes sit inside the line's object, apart from the file's own "notes" array.
        if (outcome.lone_carriage_return || outcome.name_misread) {
            json_.Key("notes");
            json_.BeginArray();
            if (outcome.lone_carriage_return) {
                Note("carriage_return_alone", RunTogetherText(Speech::kScript));
            }
            if (outcome.name_misread) {
                Note("name_read_as_another", NameMisreadText(outcome, Speech::kScript));
            }
            json_.EndArray();
        }
        json_.EndObject();
    }
    void ReadError(const ReadFailure& failure) override {
        if (failure.line > 0 && lines_kept_) {
            Enter(Part::kLines);
            json_.BeginObject();
            json_.IntegerField("line", failure.line);
            json_.StringField("verdict", "error");
            json_.StringField("text", failure.text);
            json_.EndObject();
        }
        // The open array must be closed first, or the file's error key would land inside it.
        Leave();
        ErrorField(json_, failure);
    }
    void ChannelsSet(const ChannelsSetSummary& summary) override {
        // Closes "lines" so that "channels_set" is a key of the file object.
        Leave();
        json_.Key("channels_set");
        json_.BeginObject();
        json_.IntegerField("count", summary.count);
        json_.Key("channels");
        json_.BeginArray();
        for (const std::string& channel : summary.channels) {
            json_.String(channel);
        }
        json_.EndArray();
        json_.BooleanField("read_to_end", summary.read_to_end);
        json_.StringField("text", ChannelsSetText(summary, Speech::kScript));
        json_.EndObject();
        if (summary.banks_exchanged) {
            // The banks note opens "notes". Each Rename that follows appends to the same array
            // while it stays open.
            Enter(Part::kNotes);
            Note("banks_exchanged", BanksExchangedText(summary.count, Speech::kScript));
        }
    }
    void Rename(const RenameRun& run) override {
        Enter(Part::kNotes);
        json_.BeginObject();
        json_.StringField("code", "would_be_written_as");
        json_.StringField("from_first", ToUtf8(ChannelName(run.from_first)));
        json_.StringField("from_last", ToUtf8(ChannelName(run.from_last)));
        json_.StringField("to_first", ToUtf8(ChannelName(run.to_first)));
        json_.StringField("to_last", ToUtf8(ChannelName(run.to_last)));
        json_.StringField("text", ToUtf8(RenameIfSavedText(run)));
        json_.EndObject();
    }
    void Finding(const rze::Finding& finding) override {
        Enter(Part::kFindings);
        json_.BeginObject();
        json_.StringField("code", FindingCode(finding.kind));
        json_.StringField("channel", ToUtf8(ChannelName(finding.channel)));
        json_.StringField("frequency", ToUtf8(ChannelFrequencyText(finding.value)));
        json_.StringField("text", ToUtf8(finding.text));
        json_.EndObject();
    }
    void OnLicence(const PlanCheck& check) override {
        // The summary stands after the findings, so their array is closed first.
        Leave();
        json_.Key("on_licence");
        json_.BeginObject();
        json_.IntegerField("count", check.on_licence);
        json_.IntegerField("of", check.channels);
        json_.StringField("text", ToUtf8(OnLicenceSummary(check)));
        json_.EndObject();
    }
    void EndFile() override {
        Leave();
        // Every array is there, empty when there is nothing to say (the lines only where the
        // check reads them).
        for (std::size_t part = lines_kept_ ? 0 : 1; part < written_.size(); ++part) {
            if (!written_[part]) {
                json_.Key(kPartKeys[part]);
                json_.BeginArray();
                json_.EndArray();
            }
        }
        json_.EndObject();
    }
    void Finish() override {
        // After a licence error no file has begun, yet the document still holds an empty "files"
        // array.
        if (!files_open_) {
            json_.Key("files");
            json_.BeginArray();
        }
        json_.EndArray();
        EndJsonDocument(json_, out_);
    }

private:
    void Note(std::string_view code, const std::string& text) {
        json_.BeginObject();
        json_.StringField("code", code);
        json_.StringField("text", text);
        json_.EndObject();
    }

    // Opens the array of the part unless it is the one open.
    void Enter(Part part) {
        // Within a file, the calls must come in Part order. Entering a part again after another
        // would open a second array under the same key.
        const auto index = static_cast<std::size_t>(part);
        if (open_ == index) {
            return;
        }
        Leave();
        json_.Key(kPartKeys[index]);
        json_.BeginArray();
        written_[index] = true;
        open_ = index;
    }
    void Leave() {
        if (open_ != kNone) {
            json_.EndArray();
            open_ = kNone;
        }
    }

    // Equals the number of parts: the index no array has, and the length of written_.
    static constexpr std::size_t kNone = static_cast<std::size_t>(Part::kCount);
    std::ostream& out_;
    JsonWriter json_;
    bool lines_kept_;
    bool files_open_ = false;
    std::size_t open_ = kNone;
    // Records which arrays this file has opened; EndFile writes the others empty.
    std::array<bool, kNone> written_{};
};

} // namespace

// The document's head is written as soon as the printer is made, before any file is read.
std::unique_ptr<CheckPrinter> MakeJsonCheckPrinter(std::ostream& out,
                                                   const std::vector<std::string>& licences) {
    return std::make_unique<JsonPrinter>(out, licences);
}

} // namespace rze
