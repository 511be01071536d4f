#pragma once
// The batch commands: each runs one menu command without windows, on top of core only.

#include "cli/arguments.h"
#include "core/app/interaction.h"
#include "core/app/project_state.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torva::charts {
struct ChartData;
}

namespace torva::cli {

// What a batch command needs from above core: the chart images are drawn by the GUI layer,
// which the executable hands in (the CLI itself stays without Qt). The writer returns the
// reason when it cannot draw; without one the command `chart` says so.
using ChartWriter = std::function<std::optional<std::string>(
    const charts::ChartData& chart, bool stacked, const std::filesystem::path& file, int width)>;
struct Services {
    ChartWriter writeChart;
};

// Messages to standard error ("Warnung: ", "Information: ", "Fehler: " or nothing before the
// text, "\r" as a line break); questions answered " JA " only with --yes.
class ConsoleInteraction : public Interaction {
public:
    ConsoleInteraction(std::ostream& err, bool yes) : err_(err), yes_(yes) {}
    void inform(MessageKind kind, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
    // Shows a question with the answer given for the user.
    void showAnswer(std::string_view text, bool yes);
    bool yes() const { return yes_; }
    // Whether a question was answered " NEIN ": the command then ends with status 1.
    bool declined() const { return declined_; }

private:
    std::ostream& err_;
    bool yes_;
    bool declined_ = false;
};

struct CliContext {
    AppContext app;
    ConsoleInteraction& ui;
    std::ostream& out;
    Services services = {};
    // Prints the full path of a result file written (the work file first).
    void reportWritten(const std::filesystem::path& path);
};

// One batch command, described once: the parser finds it by its name and reads its words by
// its parameters, `torva8 --help` lists name, usage and summary, `torva8 COMMAND --help` adds
// what each parameter means, and a test holds the README's command list to this table.
struct CommandSpec {
    std::string_view name;
    std::string_view summary; // one line for --help
    // 0: ran to its end; 1: stopped at one of the program's own failure messages.
    // Throws UsageError for bad arguments.
    int (*run)(CliContext& ctx, const Arguments& args);
    // The positional arguments and options in the order of the usage line.
    std::vector<Parameter> parameters = {};
};

// Every command of the program (commands.cpp).
std::span<const CommandSpec> commands();

// The command's name and usage line: "retrieve MODE CATALOGUE [--by-speaker] ...".
std::string commandUsage(const CommandSpec& command);

// What the whole command line asks for: the desktop program in `progDir`, or a batch
// command, help or version that has already run with exit status `status`.
struct Start {
    bool desktop = false;
    std::string progDir;
    bool progDirGiven = false; // --prg was given (otherwise progDir is the working directory)
    // The desktop's double click on an archive starts the program on it: the one word after
    // the options names an existing ".qdpx" file (any letter case).
    std::optional<std::string> archive;
    int status = 0;
};
// Reads --prg DIR, --help and --version before the command and runs the command.
Start runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const Services& services = {});

// Runs `args` (command name first) with the program directory `progDir` (absolute).
int run(const std::string& progDir, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err, const Services& services = {});

// Prints the synopsis and the command list.
void printHelp(std::ostream& out);

// Prints one command's usage, summary, arguments and options (COMMAND --help).
void printCommandHelp(std::ostream& out, const CommandSpec& command);

// A file argument: refused (UsageError) when it holds a path separator or ".."; `ext` (for
// example ".cco") is appended when the name does not already end in it (ignoring case).
std::string fileArgument(const std::string& name, std::string_view ext);

// A file that comes from or goes to outside the installation (an archive): a path, made
// absolute, or a bare name in `dir`; `ext` is appended as for fileArgument.
std::filesystem::path outsideFileArgument(const std::string& typed, const std::string& dir,
                                          std::string_view ext);

// A data file of the current project as its data-file list spells it (matched ignoring
// case); nothing, after the message, when the project has no list or does not list the file.
// A name with a path in it is a UsageError.
std::optional<std::string> listedDataFile(CliContext& ctx, const std::string& dataFile);

// A whole-number argument (`what` names it in the message), or UsageError.
long long intArgument(const std::string& value, std::string_view what);
// The same within least .. most.
long long intArgument(const std::string& value, std::string_view what, long long least,
                      long long most);

// A typed field stored on one line (a code, a memo key): a line break is a UsageError.
void singleLine(const std::string& value, std::string_view what);

} // namespace torva::cli
