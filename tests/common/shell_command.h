#pragma once

#include <cstdio>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

// Commands run through the POSIX shell, for the tests that start other programs.
namespace rze::testing {

// The text as one word of a shell command, whatever characters it holds.
inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The command that runs the program with the arguments in the locale (LC_ALL and LANG), in
// English.
inline std::string LocaleCommand(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& locale) {
    // English texts in every locale: the tests read them.
    std::string command = "LANGUAGE=en LC_ALL=" + locale + " LANG=" + locale + " " + program;
    // Appended piece by piece: GCC 12 misreads a literal + a temporary string as overlapping
    // when optimising.
    for (const auto& arg : args) {
        command += ' ';
        command += ShellQuote(arg);
    }
    return command;
}

#ifndef _WIN32
// The exit status of a command that std::system ran, or -1 when it did not exit normally.
inline int ExitStatusOf(int system_result) {
    return WIFEXITED(system_result) ? WEXITSTATUS(system_result) : -1;
}
#endif

// The standard output of a command, or "" when it could not be run.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, got);
        }
        ::pclose(pipe);
    }
    return output;
}

} // namespace rze::testing
