#pragma once
// What a batch command takes, declared once: its positional arguments and options with what
// they mean. One parser reads every command's words by that declaration, the usage line and
// COMMAND --help are written from it.

#include <climits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torva::cli {

// `pattern` with each "%s" replaced by the next of `values` (long ones are shortened as in
// the program's messages).
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Bad usage: exit status 2 with a one-line usage hint.
class UsageError : public std::runtime_error {
public:
    // The message `pattern` filled in with `values`.
    explicit UsageError(std::string_view pattern,
                        std::initializer_list<std::string_view> values = {});
};

// One word an argument may be, with the name of the value that follows it ("" for none).
struct Choice {
    std::string_view word;
    std::string_view value;
    std::string_view meaning;
};

inline constexpr int Unlimited = INT_MAX;

// A positional argument or an option of one command.
struct Parameter {
    enum class Kind {
        Argument, // positional: `least` to `most` words, or one of `choices`
        Flag,     // an option without value
        Value,    // an option followed by as many words as `value` names ("OPERATOR CODE")
        List,     // an option followed by the words up to the next option (none, one or more)
    };
    Kind kind = Kind::Argument;
    std::string_view name;    // "CATALOGUE", "--distance"
    std::string_view value;   // options: the names of the words that follow
    std::string_view meaning; // for COMMAND --help
    int least = 1;            // arguments: words at least; options: 1 when it must be given
    int most = 1;             // arguments: words at most; options: how often it may be given
    int group = 0;            // options of one group (not 0) exclude each other
    std::string_view needs;   // an option that must be given with this one (with values)
    std::vector<Choice> choices;

    bool isOption() const { return kind != Kind::Argument; }
    // Further properties, for the command table.
    Parameter required() const;
    Parameter repeatable(int times) const;
    Parameter inGroup(int number) const;
    Parameter onlyWith(std::string_view option) const;
};

// A positional argument of `least` to `most` words.
Parameter argument(std::string_view name, std::string_view meaning, int least = 1, int most = 1);
// A positional argument that is one of `choices`, with the choice's value after it.
Parameter oneOf(std::string_view name, std::vector<Choice> choices);
Parameter flag(std::string_view name, std::string_view meaning);
Parameter option(std::string_view name, std::string_view value, std::string_view meaning);
Parameter list(std::string_view name, std::string_view value, std::string_view meaning);

// How a parameter is written in the usage line: "CODE [CODE [CODE]]", "--slots CODE...",
// "--row OPERATOR CODE ...", "all | text WORD".
std::string usageOf(const Parameter& p);
// The usage line after the command's name; groups of options appear as "(--a | --b)".
std::string usageLine(std::span<const Parameter> parameters);

// The words of one command line, read by its declaration.
class Arguments {
public:
    // Whether the argument or option was given (an option with no values counts).
    bool given(std::string_view name) const;
    // The first word of an argument or option; empty when it was not given.
    const std::string& value(std::string_view name) const;
    // Every word of an argument or option, in order.
    std::vector<std::string> values(std::string_view name) const;
    // The words of each time a repeatable option was given.
    const std::vector<std::vector<std::string>>& each(std::string_view name) const;

private:
    friend Arguments parseArguments(std::span<const Parameter>, const std::vector<std::string>&);
    void checkDeclared(std::string_view name) const;

    std::span<const Parameter> declared_;
    std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> given_;
};

// Reads the words after the command's name. A word beginning with "--" is an option, "--"
// alone ends the options; everything else fills the positional arguments in order.
// Throws UsageError.
Arguments parseArguments(std::span<const Parameter> parameters,
                         const std::vector<std::string>& words);

// Whether a word is an option rather than a value ("--x"; "-1;2" and "--" are not).
bool isOptionWord(std::string_view word);

} // namespace torva::cli
