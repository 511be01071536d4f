/*
 * Runs the command line. runCommandLine reads the global words before a command: --yes, --help,
 * --version and --prg DIR. A last word naming an existing .qdpx file is taken as an archive, and
 * any other word hands the rest to run. run finds the command by its one or two words and serves
 * COMMAND --help. Otherwise it adds --yes, parses, then prepares the project as the desktop start
 * does and runs the command. Usage errors give status 2 with a hint, and other failures give
 * status 1. ConsoleInteraction answers every question with the fixed --yes choice and remembers a
 * "no".
 */
#include "cli/cli.h"

#include "cli/strings_cli.h"
#include "core/app/config.h"
#include "core/app/recovery.h"
#include "core/app/strings_input.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace torva::cli {

// Messages go to the error stream, keeping `out` for results such as the paths reportWritten
// prints.
void ConsoleInteraction::inform(MessageKind kind, std::string_view text) {
    err_ << formatForConsole(kind, text) << '\n';
}

// Nothing is read from the console; the answer is fixed by --yes, and any "no" marks the run as
// declined for run's status.
bool ConsoleInteraction::ask(std::string_view, std::string_view text) {
    showAnswer(text, yes_);
    declined_ = declined_ || !yes_;
    return yes_;
}

void ConsoleInteraction::showAnswer(std::string_view text, bool yes) {
    err_ << text::crToLf(text) << '\n' << (yes ? str::CliAnswerYes : str::CliAnswerNo) << '\n';
}

void CliContext::reportWritten(const std::filesystem::path& path) {
    out << path.string() << '\n';
}

// Empty or unsafe names are refused. The extension is added unless the name already ends with it,
// ignoring case, so "data" with ".txt" gives "data.txt" while "DATA.TXT" stays.
std::string fileArgument(const std::string& name, std::string_view ext) {
    if (name.empty() || !text::isSafeFileName(name))
        throw UsageError(std::string(str::InvalidFileName) + "%s", {name});
    std::string lower = text::toLower(name);
    if (!ext.empty() && !text::endsWith(lower, text::toLower(ext)))
        return name + std::string(ext);
    return name;
}

// A name containing '/' is passed on without the file-name check. A bare name already carries the
// extension here, so fileArgument does not add it a second time.
std::filesystem::path outsideFileArgument(const std::string& typed, const std::string& dir,
                                          std::string_view ext) {
    if (text::trim(typed).empty())
        throw UsageError(std::string(str::InvalidFileName) + "%s", {typed});
    std::string name = typed;
    if (!ext.empty() && !text::endsWith(text::toLower(name), text::toLower(ext)))
        name += std::string(ext);
    // A bare name is checked as the project's own file arguments are.
    return text::pathOrNameIn(dir,
                              name.find('/') == std::string::npos ? fileArgument(name, ext) : name);
}

long long intArgument(const std::string& value, std::string_view what) {
    // Only digits with an optional sign, in the range of the program's integers: "1e5",
    // "12abc" and numbers beyond 2^63 - 1 are refused.
    auto v = text::parseInt(value);
    // The number message quotes the typed text, and CliNamedValue then puts the argument's name in
    // front of it.
    if (!v) {
        std::string message(str::NotAWholeNumber);
        message.replace(message.find("%s"), 2, text::quotedName(value));
        throw UsageError(str::CliNamedValue, {what, message});
    }
    return *v;
}

// Both bounds are inclusive; the message gives the name, both bounds and the typed text.
long long intArgument(const std::string& value, std::string_view what, long long least,
                      long long most) {
    const long long v = intArgument(value, what);
    if (v < least || v > most)
        throw UsageError(str::CliOutOfRange,
                         {what, std::to_string(least), std::to_string(most), value});
    return v;
}

void singleLine(const std::string& value, std::string_view what) {
    if (value.find_first_of("\r\n") != std::string::npos)
        throw UsageError(str::CliLineBreak, {what});
}

// With no parameters there is no trailing space after the name.
std::string commandUsage(const CommandSpec& c) {
    const std::string usage = usageLine(c.parameters);
    return std::string(c.name) + (usage.empty() ? "" : " ") + usage;
}

namespace {

constexpr std::string_view YesOption = "--yes";

void printCommandLine(std::ostream& out, const CommandSpec& c) {
    out << "  " << commandUsage(c) << "\n      " << c.summary << '\n';
}

// One section of COMMAND --help: each entry and what it means, in one column.
void printSection(std::ostream& out, std::string_view heading,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.empty())
        return;
    // The width is counted in code points, so UTF-8 entries line up, and each entry is padded to
    // two more than the widest.
    std::size_t width = 0;
    for (const auto& e : entries)
        width = std::max(width, text::cpLength(e.first));
    out << '\n' << heading << '\n';
    for (const auto& [entry, meaning] : entries)
        out << "  " << text::padRight(entry, width + 2) << meaning << '\n';
}

// Each command's words must match the leading arguments. The strict ">" keeps the first declared
// command on a tie, and `used` returns how many words the match took, as with "memo add x"
// matching "memo add" over a one-word "memo".
const CommandSpec* findCommand(const std::vector<std::string>& args, std::size_t& used) {
    // Commands may have two words ("memo add", "qca table"): the longest match wins.
    const CommandSpec* best = nullptr;
    for (const auto& c : commands()) {
        auto words = text::split(c.name, ' ');
        if (words.size() > args.size())
            continue;
        bool match = true;
        for (std::size_t i = 0; i < words.size() && match; ++i)
            match = words[i] == args[i];
        if (match && (!best || words.size() > used)) {
            best = &c;
            used = words.size();
        }
    }
    return best;
}

// The commands whose first word is `word` ("memo" for "memo add", "memo delete", ...).
std::vector<const CommandSpec*> commandsStartingWith(std::string_view word) {
    // A command named exactly `word` is left out, so only longer commands that start with it are
    // listed.
    std::vector<const CommandSpec*> found;
    for (const auto& c : commands())
        if (c.name != word && text::split(c.name, ' ').front() == word)
            found.push_back(&c);
    return found;
}

// Help words after "--" are positional words, not a help request.
bool asksForHelp(const std::vector<std::string>& words) {
    for (const auto& w : words) {
        if (w == "--")
            return false;
        if (w == "--help" || w == "-h")
            return true;
    }
    return false;
}

int usageError(std::ostream& err, const std::string& message, std::string_view hint) {
    err << str::CliErrorPrefix << message << '\n' << hint << '\n';
    return 2;
}

std::string commandHint(const CommandSpec& c) {
    return std::string(str::CliUsage) + std::string(str::CliUsagePrg) + commandUsage(c);
}

// A relative program directory is made absolute; stored directories never end in a
// separator.
std::string programDirectory(const std::string& typed) {
    std::string s = std::filesystem::absolute(typed).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

void printHelp(std::ostream& out) {
    out << str::CliHelp;
    if (!commands().empty()) {
        out << '\n' << str::CliCommandsHeading << '\n';
        for (const auto& c : commands())
            printCommandLine(out, c);
    }
}

// Each option shows its usage form and meaning, plus a note naming the option it needs. Each
// choice of a choice argument becomes its own entry, and the end-of-options note appears only when
// there are positional entries.
void printCommandHelp(std::ostream& out, const CommandSpec& c) {
    out << commandHint(c) << "\n\n" << c.summary << '\n';
    std::vector<std::pair<std::string, std::string>> arguments;
    std::vector<std::pair<std::string, std::string>> options;
    for (const auto& p : c.parameters) {
        if (p.isOption())
            options.emplace_back(
                usageOf(p),
                std::string(p.meaning) +
                    (p.needs.empty() ? std::string() : fillIn(str::CliOnlyWithNote, {p.needs})));
        else if (p.choices.empty())
            arguments.emplace_back(std::string(p.name), p.meaning);
        else
            for (const auto& choice : p.choices)
                arguments.emplace_back(std::string(choice.word) +
                                           (choice.value.empty() ? "" : " ") +
                                           std::string(choice.value),
                                       choice.meaning);
    }
    printSection(out, str::CliArgumentsHeading, arguments);
    printSection(out, str::CliOptionsHeading, options);
    if (!arguments.empty())
        out << '\n' << str::CliEndOfOptions << '\n';
}

int run(const std::string& progDir, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err, const Services& services) {
    std::size_t used = 0;
    const CommandSpec* cmd = args.empty() ? nullptr : findCommand(args, used);
    const std::vector<std::string> words(args.begin() + std::ptrdiff_t(cmd ? used : 0), args.end());
    // Help comes before parsing, so "COMMAND --help" works without the command's required
    // arguments.
    if (cmd && asksForHelp(words)) {
        printCommandHelp(out, *cmd);
        return 0;
    }
    if (!cmd) {
        const auto group =
            args.empty() ? std::vector<const CommandSpec*>{} : commandsStartingWith(args.front());
        if (!group.empty() && asksForHelp(args)) {
            // The first word of two-word commands ("memo --help"): the commands it starts.
            out << str::CliCommandsHeading << '\n';
            for (const auto* c : group)
                printCommandLine(out, *c);
            return 0;
        }
        // For a known first word of two-word commands the error shows the second word too, so
        // "memo foo" is reported whole.
        std::string typed = args.empty() ? std::string() : args.front();
        if (!group.empty() && args.size() > 1)
            typed += " " + args[1];
        return usageError(err, UsageError(str::CliUnknownCommand, {typed}).what(),
                          str::CliTopUsage);
    }

    // --yes answers every question of a command; scripts give it to commands that ask none
    // as well, where it has nothing to answer (their help does not list it).
    std::vector<Parameter> parameters(cmd->parameters.begin(), cmd->parameters.end());
    // The added flag has no meaning text.
    if (std::none_of(parameters.begin(), parameters.end(),
                     [](const Parameter& p) { return p.name == YesOption; }))
        parameters.push_back(flag(YesOption, {}));
    Arguments parsed;
    try {
        // Parsing fails before any project setup, so a usage error touches no files.
        parsed = parseArguments(parameters, words);
    } catch (const UsageError& e) {
        return usageError(err, e.what(), commandHint(*cmd));
    }
    ConsoleInteraction ui(err, parsed.given(YesOption));
    CliContext ctx{{}, ui, out, services};
    ctx.app.StartDir = progDir;
    // The same start as the desktop program: derived directories, then the stored lines.
    try {
        // Order as at the desktop start: directories from the program directory, then stored
        // settings if the config file exists. Recovery of interrupted changes comes next and may
        // ask questions that ui answers, all before the command runs.
        deriveDirectories(ctx.app.Project, progDir);
        ConfigFile config = ConfigFile::load(progDir);
        if (config.exists())
            readOnMainShow(ctx.app.Project, config);
        recoverInterruptedChanges(ctx.app.Project, ui);
        const int status = cmd->run(ctx, parsed);
        // A question answered " NEIN " ends the command with status 1, whatever the command
        // still did after it (mode 40 asks for its table after writing its listing).
        return ui.declined() ? 1 : status;
    } catch (const UsageError& e) {
        // Commands throw UsageError themselves, for example through fileArgument or intArgument,
        // and get the command's hint like parse errors.
        return usageError(err, e.what(), commandHint(*cmd));
    } catch (const std::exception& e) {
        ui.inform(MessageKind::Error, failureText(e));
        return 1;
    }
}

namespace {

bool isArchiveFile(const std::string& word) {
    const std::filesystem::path path(word);
    std::error_code ec;
    // The error_code form makes a missing or unreadable path give false instead of throwing.
    return text::sameNameIgnoringCase(path.extension().string(), ".qdpx") &&
           std::filesystem::is_regular_file(path, ec);
}

} // namespace

Start runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const Services& services) {
    Start start;
    // Without --prg the program directory is the current directory.
    start.progDir = std::filesystem::current_path().string();
    bool yesBefore = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first --yes before the command is taken; a second one reaches the option-word
        // check and is reported as unknown.
        if (a == YesOption && !yesBefore) {
            // Before the command it answers that command's questions, as after it.
            yesBefore = true;
            continue;
        }
        // Global help is honoured only before a command word, since later words go to run
        // unchanged.
        if (a == "--help" || a == "-h") {
            printHelp(out);
            return start;
        }
        if (a == "--version") {
            out << str::CliProgram << ' ' << TORVA8_VERSION << '\n';
            return start;
        }
        if (a == "--prg") {
            if (i + 1 >= args.size()) {
                start.status = usageError(err, UsageError(str::CliMissingValue, {a, "DIR"}).what(),
                                          str::CliTopUsage);
                return start;
            }
            start.progDir = programDirectory(args[++i]);
            start.progDirGiven = true;
            continue;
        }
        if (isOptionWord(a)) {
            start.status =
                usageError(err, UsageError(str::CliUnknownOption, {a}).what(), str::CliTopUsage);
            return start;
        }
        // Only a last word can be an archive; break rather than return, so the desktop start below
        // is set as well.
        if (i + 1 == args.size() && isArchiveFile(a)) {
            start.archive = std::filesystem::absolute(a).lexically_normal().string();
            break;
        }
        std::vector<std::string> command(args.begin() + std::ptrdiff_t(i), args.end());
        // --yes goes before any "--" so it is still read as an option; without "--" it is appended
        // at the end.
        if (yesBefore)
            command.insert(std::find(command.begin(), command.end(), "--"), std::string(YesOption));
        start.status = run(start.progDir, command, out, err, services);
        return start;
    }
    // Reached when no command word followed the global options, or when an archive was given.
    start.desktop = true;
    return start;
}

} // namespace torva::cli
