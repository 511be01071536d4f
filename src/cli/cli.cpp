#include "cli/cli.h"

#include "core/app/config.h"
#include "core/app/strings_input.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <exception>
#include <iostream>

namespace torva::cli {

void ConsoleInteraction::inform(MessageKind kind, std::string_view text) {
    err_ << formatForConsole(kind, text) << '\n';
}

bool ConsoleInteraction::ask(std::string_view, std::string_view text) {
    err_ << text::crToLf(text) << '\n' << (yes_ ? "-> JA" : "-> NEIN") << '\n';
    return yes_;
}

void CliContext::reportWritten(const std::filesystem::path& path) {
    out << path.string() << '\n';
}

std::string fileArgument(const std::string& name, std::string_view ext) {
    if (name.empty() || !text::isSafeFileName(name))
        throw UsageError(std::string(str::InvalidFileName) + text::quotedName(name));
    std::string lower = text::toLower(name);
    if (!ext.empty() && !text::endsWith(lower, text::toLower(ext)))
        return name + std::string(ext);
    return name;
}

long long intArgument(const std::string& value, std::string_view what) {
    // Only digits with an optional sign, in the range of the program's integers: "1e5",
    // "12abc" and numbers beyond 2^63 - 1 are refused.
    auto v = text::parseInt(value);
    if (!v) {
        std::string message(str::NotAWholeNumber);
        message.replace(message.find("%s"), 2, text::quotedName(value));
        throw UsageError(std::string(what) + ": " + message);
    }
    return *v;
}

void printHelp(std::ostream& out) {
    out << "usage: torva8 [--prg DIR]                      start the desktop program\n"
           "       torva8 [--prg DIR] COMMAND [ARG...]     run one command without windows\n"
           "       torva8 --help | --version\n"
           "\n"
           "--prg DIR   the program directory of the installation (default: the working "
           "directory)\n"
           "--yes       answer the program's questions with \" JA \" (otherwise \" NEIN \")\n";
    if (!commands().empty()) {
        out << "\ncommands:\n";
        for (const auto& c : commands())
            out << "  " << c.name << (c.usage.empty() ? "" : " ") << c.usage << "\n      "
                << c.summary << '\n';
    }
}

void printCommandHelp(std::ostream& out, const CommandSpec& c) {
    out << "usage: torva8 [--prg DIR] " << c.name << (c.usage.empty() ? "" : " ") << c.usage
        << "\n\n"
        << c.summary << '\n';
    if (!c.arguments.empty()) {
        out << "\narguments:\n";
        for (const auto& line : text::split(c.arguments, '\n'))
            out << "  " << line << '\n';
    }
    if (c.usage.find("--yes") != std::string_view::npos)
        out << "\n--yes answers the program's question with \" JA \" (otherwise \" NEIN \")\n";
}

namespace {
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
} // namespace

int run(const std::string& progDir, std::vector<std::string> args, std::ostream& out,
        std::ostream& err) {
    bool yes = false;
    bool help = false;
    std::vector<std::string> rest;
    for (auto& a : args) {
        if (a == "--yes")
            yes = true;
        else if (a == "--help" || a == "-h")
            help = true;
        else
            rest.push_back(std::move(a));
    }
    std::size_t used = 0;
    const CommandSpec* cmd = rest.empty() ? nullptr : findCommand(rest, used);
    if (help && cmd) {
        printCommandHelp(out, *cmd);
        return 0;
    }
    if (help && !rest.empty()) {
        // The first word of two-word commands ("memo --help"): the commands it starts.
        bool any = false;
        for (const auto& c : commands()) {
            if (text::split(c.name, ' ').front() != rest[0] || c.name == rest[0])
                continue;
            out << (any ? "" : "commands:\n") << "  " << c.name << ' ' << c.usage << "\n      "
                << c.summary << '\n';
            any = true;
        }
        if (any)
            return 0;
    }
    if (!cmd) {
        err << "torva8: unknown command '" << (rest.empty() ? "" : rest[0])
            << "'; see 'torva8 --help'\n";
        return 2;
    }
    ConsoleInteraction ui(err, yes);
    CliContext ctx{{}, ui, out};
    ctx.app.StartDir = progDir;
    // The same start as the desktop program: derived directories, then the stored lines.
    try {
        deriveDirectories(ctx.app.Project, progDir);
        ConfigFile config = ConfigFile::load(progDir);
        if (config.exists())
            readOnMainShow(ctx.app.Project, config);
        std::vector<std::string> cmdArgs(rest.begin() + static_cast<std::ptrdiff_t>(used),
                                         rest.end());
        return cmd->run(ctx, cmdArgs);
    } catch (const UsageError& e) {
        err << "torva8: " << e.what() << "\nusage: torva8 [--prg DIR] " << cmd->name
            << (cmd->usage.empty() ? "" : " ") << cmd->usage << '\n';
        return 2;
    } catch (const std::exception& e) {
        ui.inform(MessageKind::Error, e.what());
        return 1;
    }
}

} // namespace torva::cli
