/*
 * Builds the parts that the JSON documents share, all on one JsonWriter: BeginJsonDocument opens
 * the object with the layout number and the command, FileFields and ErrorField add keys inside it,
 * and EndJsonDocument closes it and ends the line.
 */
#include "cli/json_output.h"

#include <algorithm>
#include <ostream>

namespace rze {

void BeginJsonDocument(JsonWriter& json, std::string_view command) {
    json.BeginObject();
    json.IntegerField("rze", kJsonLayout);
    json.StringField("command", command);
}

void EndJsonDocument(JsonWriter& json, std::ostream& out) {
    json.EndObject();
    out << '\n';
}

void FileFields(JsonWriter& json, const std::string& file) {
    json.StringField("file", file);
    if (!IsValidUtf8(file)) {
        json.StringField("file_bytes", HexBytes(file));
    }
}

void ErrorField(JsonWriter& json, const ReadFailure& failure) {
    json.Key("error");
    json.BeginObject();
    json.StringField("code", "read_error");
    // A line of 0 means the error is not in a line's text, so the key is left out rather than
    // written as 0.
    if (failure.line > 0) {
        json.IntegerField("line", failure.line);
    }
    json.StringField("text", failure.text);
    json.EndObject();
}

bool TakeJsonOption(std::vector<std::string>& operands) {
    bool json = false;
    for (auto it = operands.begin(); it != operands.end();) {
        // Operands after "--" are left as they are, so a file named "--json" can follow it; the
        // "--" itself is removed and the scan stops there.
        if (*it == "--") {
            operands.erase(it);
            break;
        }
        if (*it == "--json") {
            json = true;
            it = operands.erase(it);
        } else {
            ++it;
        }
    }
    return json;
}

} // namespace rze
