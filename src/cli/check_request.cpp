/*
 * Turns the arguments of "check" or "sheet" into a CheckRequest, then reads the licence lists it
 * names. ParseCheckRequest walks the arguments once, with OptionValue taking each option's value
 * and the helpers turning bad widths, rasters or bands into a UsageError that names the accepted
 * form. ReadLicences reads every list into the same Licence in the given order and stops at the
 * first one that fails. Its exit status, its "rze: " lines on the error stream and the optional
 * LicenceFailure all say the same thing.
 */
#include "cli/check_request.h"

#include "base/text_basics.h"
#include "base/unicode.h"
#include "cli/plan_io.h"
#include "cli/said.h"
#include "cli/usage_error.h"
#include "licence/licence_reader.h"
#include "licence/licence_values.h"
#include "licence/radio_choices.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>

namespace rze {

namespace {

// "--name VALUE" or "--name=VALUE" at args[i]; moves i past it. nullopt when args[i] is not
// that option; a missing value is a usage error.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "%1 needs a value"), {arg}));
        }
        i += 2;
        return args[i - 1];
    }
    // This is a prefix test: "--licence=a.csv" gives "a.csv", while "--licences" matches neither
    // branch and gives nullopt.
    if (arg.rfind(name + "=", 0) == 0) {
        ++i;
        return arg.substr(name.size() + 1);
    }
    return std::nullopt;
}

// A width or raster among the values the radio knows.
std::optional<Millihertz> OneOf(const std::string& text,
                                std::span<const std::u16string_view> known) {
    // The text is compared with each choice as a parsed value, not as text, so a choice written
    // another way can still match; text that does not parse is never found.
    const auto value = ParseKilohertz(FromUtf8(text));
    const bool found = value && std::any_of(known.begin(), known.end(), [&](auto choice) {
                           return ParseKilohertz(choice) == value;
                       });
    return found ? value : std::nullopt;
}

// "6.25, 12.5 or 25".
std::string Alternatives(std::span<const std::u16string_view> choices) {
    std::vector<std::string> texts;
    for (const std::u16string_view choice : choices) {
        texts.push_back(ToUtf8(choice));
    }
    return Listed(texts, RZE_PHRASE("RzeUsage", "%1 or %2"));
}

// The usage error of an option given a value that is not one of `choices`.
[[noreturn]] void ThrowNotAChoice(std::string_view option,
                                  std::span<const std::u16string_view> choices) {
    throw UsageError(
        SayUtf8(RZE_PHRASE("RzeUsage", "%1 takes %2 (kHz)"), {option, Alternatives(choices)}));
}

// A band edge too high to be held is named; any other text gets the form to write.
[[noreturn]] void ThrowBandError(const std::string& text) {
    const std::u16string band = FromUtf8(text);
    // Only a text with a dash is searched for an edge that is too high; any other malformed text
    // falls through to the general form.
    const std::size_t dash = band.find(u'-');
    if (dash != std::u16string::npos) {
        for (const std::u16string& edge : {band.substr(0, dash), band.substr(dash + 1)}) {
            const auto number = ParseLicenceNumber(edge, false);
            // Only a bare number with no unit is taken as MHz here, the unit the option's form
            // asks for.
            if (number && number->unit == FrequencyUnit::kNone &&
                ToMillihertz(*number, FrequencyUnit::kMegahertz) >= kHighestMillihertz) {
                throw UsageError(
                    SayUtf8(RZE_PHRASE("RzeUsage", "%1 edge %2 MHz is too high (%3 or more)"),
                            {"--band", Shown(ToUtf8(TrimView(edge))), ToUtf8(HighestValueText())}));
            }
        }
    }
    throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "%1 takes %2 in MHz, such as 403-473"),
                             {"--band", "LOW-HIGH"}));
}

} // namespace

CheckRequest ParseCheckRequest(const std::vector<std::string>& args) {
    CheckRequest request;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size();) {
        // The first "--" ends the options and is itself dropped; after it every argument, even a
        // later "--" or "--json", is a file. An argument that does not start with "--", such as
        // "-", is a file at any place.
        if (options_end || args[i].rfind("--", 0) != 0 || args[i] == "--") {
            if (!options_end && args[i] == "--") {
                options_end = true;
            } else {
                request.files.push_back(args[i]);
            }
            ++i;
            continue;
        }
        if (args[i] == "--json") {
            request.json = true;
            ++i;
        } else if (auto v = OptionValue(args, i, "--licence")) {
            request.licences.push_back(*v);
        } else if (auto v = OptionValue(args, i, "--call-sign")) {
            request.call_sign = *v;
        } else if (auto v = OptionValue(args, i, "--channel-width")) {
            request.options.channel_width = OneOf(*v, kChannelWidthChoices);
            if (!request.options.channel_width) {
                ThrowNotAChoice("--channel-width", kChannelWidthChoices);
            }
        } else if (auto v = OptionValue(args, i, "--raster")) {
            request.options.raster = OneOf(*v, kRasterChoices);
            if (!request.options.raster) {
                ThrowNotAChoice("--raster", kRasterChoices);
            }
        } else if (auto v = OptionValue(args, i, "--band")) {
            request.options.band = ParseBand(FromUtf8(*v));
            if (!request.options.band) {
                ThrowBandError(*v);
            }
        } else {
            // Because of this branch, the loop only moves on when one of the branches above has
            // advanced i.
            ThrowUnknownOption(args[i]);
        }
    }
    // This is checked after the loop, so the order of the options does not matter. A band or
    // raster alone is allowed without a list.
    if (request.licences.empty() && (!request.call_sign.empty() || request.options.channel_width)) {
        throw UsageError(SayUtf8(RZE_PHRASE("RzeUsage", "%1 and %2 need %3"),
                                 {"--call-sign", "--channel-width", "--licence"}));
    }
    return request;
}

int ReadLicences(const CheckRequest& request, Licence& licence, std::ostream& err,
                 LicenceFailure* failure) {
    // Every list is read into the same `licence`, and the loop returns at the first list that
    // fails, so the lists after it are never read.
    for (const auto& list : request.licences) {
        std::string message;
        std::vector<LicenceFound> choices;
        // A list that cannot be read gives 1; only a list that needs a choice sets 2.
        int status = 1;
        try {
            (void)ReadLicence(FromUtf8(list), FromUtf8(request.call_sign), licence);
            // A list read without error skips the reporting below.
            continue;
        } catch (const LicenceChoiceNeeded& error) {
            // The licences to choose from, one a line, and how to choose.
            message = MessageText(error);
            for (const LicenceFound& found : error.found()) {
                message += "\n  " + ToUtf8(LicenceFoundText(found));
            }
            message += '\n' + SayUtf8(RZE_PHRASE("RzeCheck", "Choose one with %1 and its licence "
                                                             "number, call sign or licensee."),
                                      {"--call-sign"});
            choices = error.found();
            status = 2;
        } catch (const LicenceReadError& error) {
            message = MessageText(error);
        } catch (const Error& error) {
            message = Shown(list) + ": " + MessageText(error);
        }
        std::size_t start = 0;
        // Each line of the message gets its own "rze: " prefix. For "a\nb", end is 1 and "a" is
        // printed, then start is 2, end is npos and "b" is printed before the break.
        for (std::size_t end = message.find('\n');; end = message.find('\n', start)) {
            err << "rze: " << message.substr(start, end - start) << '\n';
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        // The message is kept with its newlines, as it was printed.
        if (failure != nullptr) {
            *failure = {message, std::move(choices)};
        }
        return status;
    }
    return 0;
}

} // namespace rze
