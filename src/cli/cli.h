#pragma once
// The batch commands: each runs one menu command without windows, on top of core only.

#include "core/app/interaction.h"
#include "core/app/project_state.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torva::cli {

// Messages to standard error ("Warnung: ", "Information: ", "Fehler: " or nothing before the
// text, "\r" as a line break); questions answered " JA " only with --yes.
class ConsoleInteraction : public Interaction {
public:
    ConsoleInteraction(std::ostream& err, bool yes) : err_(err), yes_(yes) {}
    void inform(MessageKind kind, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
    bool yes() const { return yes_; }

private:
    std::ostream& err_;
    bool yes_;
};

// Bad usage: exit status 2 with a one-line usage hint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliContext {
    AppContext app;
    ConsoleInteraction& ui;
    std::ostream& out;
    // Prints the full path of a result file written (the work file first).
    void reportWritten(const std::filesystem::path& path);
};

// One batch command, described once: the parser finds it by its name, `torva8 --help` lists
// name, usage and summary, `torva8 COMMAND --help` adds the arguments, and a test holds the
// README's command list to this table.
struct CommandSpec {
    std::string_view name;
    std::string_view usage;   // arguments after the name
    std::string_view summary; // one line for --help
    // 0: ran to its end; 1: stopped at one of the program's own failure messages.
    // Throws UsageError for bad arguments.
    int (*run)(CliContext& ctx, const std::vector<std::string>& args);
    // What each argument means, one "NAME  meaning" per line, for COMMAND --help.
    std::string_view arguments = {};
};

// Every command of the program (commands.cpp).
std::span<const CommandSpec> commands();

// Runs `args` (command name first) with the program directory `progDir` (absolute).
int run(const std::string& progDir, std::vector<std::string> args, std::ostream& out,
        std::ostream& err);

// Prints the synopsis and the command list.
void printHelp(std::ostream& out);

// Prints one command's usage, summary and arguments (COMMAND --help).
void printCommandHelp(std::ostream& out, const CommandSpec& command);

// A file argument: refused (UsageError) when it holds a path separator or ".."; `ext` (for
// example ".cco") is appended when the name does not already end in it (ignoring case).
std::string fileArgument(const std::string& name, std::string_view ext);

// A data file of the current project as its data-file list spells it (matched ignoring
// case); nothing, after the message, when the project has no list or does not list the file.
// A name with a path in it is a UsageError.
std::optional<std::string> listedDataFile(CliContext& ctx, const std::string& dataFile);

// A whole-number argument, or UsageError.
long long intArgument(const std::string& value, std::string_view what);

} // namespace torva::cli
