/*
 * Declares parameters, writes usage text from those declarations, and parses a command's words
 * against them. parseArguments works in three fixed steps. readOptions moves option words and
 * their values into the given map and returns the other words as positional words. fillArguments
 * then shares those words among the positional arguments and choices. A final pass checks required
 * options, `needs` dependencies and exclusive groups. Arguments keeps only a span over the
 * declarations, so the declarations must outlive it. Its map holds one inner vector of words per
 * time a name was given.
 */
#include "cli/arguments.h"

#include "cli/strings_cli.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <numeric>

namespace torva::cli {

// The search resumes after the inserted text, so a "%s" inside a quoted value is never replaced in
// turn. Surplus values are dropped once placeholders run out, and unfilled placeholders stay as
// "%s". Example: "%s or %s" with {"a"} fills the first placeholder only.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string message(pattern);
    std::size_t from = 0;
    for (std::string_view v : values) {
        const std::size_t at = message.find("%s", from);
        if (at == std::string::npos)
            break;
        const std::string shown = text::quotedName(v);
        message.replace(at, 2, shown);
        from = at + shown.size();
    }
    return message;
}

UsageError::UsageError(std::string_view pattern, std::initializer_list<std::string_view> values)
    : std::runtime_error(fillIn(pattern, values)) {}

// Each of these modifiers returns a changed copy, so calls chain on one declaration, as in
// option(...).required().inGroup(1).
Parameter Parameter::required() const {
    Parameter p = *this;
    p.least = 1;
    return p;
}

Parameter Parameter::repeatable(int times) const {
    Parameter p = *this;
    p.most = times;
    return p;
}

Parameter Parameter::inGroup(int number) const {
    Parameter p = *this;
    p.group = number;
    return p;
}

Parameter Parameter::onlyWith(std::string_view option) const {
    Parameter p = *this;
    p.needs = option;
    return p;
}

// Parameter's defaults apply otherwise: the kind is Argument and there are no choices.
Parameter argument(std::string_view name, std::string_view meaning, int least, int most) {
    Parameter p;
    p.name = name;
    p.meaning = meaning;
    p.least = least;
    p.most = most;
    return p;
}

// least and most keep their default of 1, but fillArguments handles choices on their own and takes
// one word, or two when the choice has a value.
Parameter oneOf(std::string_view name, std::vector<Choice> choices) {
    Parameter p;
    p.name = name;
    p.choices = std::move(choices);
    return p;
}

namespace {

// Options start optional (least 0), unlike Parameter's default of 1, which suits positional
// arguments; required() turns an option back into a must.
Parameter makeOption(Parameter::Kind kind, std::string_view name, std::string_view value,
                     std::string_view meaning) {
    Parameter p;
    p.kind = kind;
    p.name = name;
    p.value = value;
    p.meaning = meaning;
    p.least = 0;
    return p;
}

// The separator goes before a part only once the result is non-empty, so {"a","b"} with " | "
// gives "a | b" and no parts give "".
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string s;
    for (const auto& part : parts)
        s += (s.empty() ? "" : std::string(separator)) + part;
    return s;
}

} // namespace

Parameter flag(std::string_view name, std::string_view meaning) {
    return makeOption(Parameter::Kind::Flag, name, {}, meaning);
}

Parameter option(std::string_view name, std::string_view value, std::string_view meaning) {
    return makeOption(Parameter::Kind::Value, name, value, meaning);
}

Parameter list(std::string_view name, std::string_view value, std::string_view meaning) {
    return makeOption(Parameter::Kind::List, name, value, meaning);
}

// "--" alone and single-dash words such as "-h" or "-1;2" are not option words, so they can be
// taken as values.
bool isOptionWord(std::string_view word) {
    return word.size() > 2 && word.substr(0, 2) == "--";
}

std::string usageOf(const Parameter& p) {
    const std::string name(p.name);
    switch (p.kind) {
    case Parameter::Kind::Argument: {
        if (!p.choices.empty()) {
            std::vector<std::string> forms;
            for (const auto& c : p.choices)
                forms.push_back(std::string(c.word) + (c.value.empty() ? "" : " ") +
                                std::string(c.value));
            return joined(forms, " | ");
        }
        // The mandatory words come first, one per `least`.
        std::vector<std::string> words(static_cast<std::size_t>(std::max(p.least, 0)), name);
        // An unlimited argument marks its last mandatory word with "...", or is wholly optional
        // when least is 0.
        if (p.most == Unlimited) {
            if (words.empty())
                return "[" + name + "...]";
            words.back() += "...";
            return joined(words, " ");
        }
        std::string optional;
        // The optional words nest from the inside out: least 1 and most 3 give k=1 "[CODE]", then
        // k=2 "[CODE [CODE]]", written after "CODE".
        for (int k = p.least; k < p.most; ++k)
            optional = "[" + name + (optional.empty() ? "" : " " + optional) + "]";
        if (!optional.empty())
            words.push_back(optional);
        return joined(words, " ");
    }
    case Parameter::Kind::Flag:
        return name + (p.most > 1 ? " ..." : "");
    case Parameter::Kind::Value:
        return name + " " + std::string(p.value) + (p.most > 1 ? " ..." : "");
    case Parameter::Kind::List:
        return name + " " + std::string(p.value) + "..." + (p.most > 1 ? " ..." : "");
    }
    return name;
}

// Positional arguments are written as they are, and ungrouped options are bracketed unless
// required. A group appears once, at its first member. Whether it gets parentheses or brackets
// depends only on that first member's least, matching the check parseArguments makes.
std::string usageLine(std::span<const Parameter> parameters) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& p = parameters[i];
        if (!p.isOption()) {
            parts.push_back(usageOf(p));
            continue;
        }
        if (p.group == 0) {
            parts.push_back(p.least > 0 ? usageOf(p) : "[" + usageOf(p) + "]");
            continue;
        }
        // A group is written where its first member is declared.
        const bool first = std::none_of(parameters.begin(), parameters.begin() + std::ptrdiff_t(i),
                                        [&](const Parameter& q) { return q.group == p.group; });
        if (!first)
            continue;
        std::vector<std::string> members;
        for (const auto& q : parameters)
            if (q.group == p.group)
                members.push_back(usageOf(q));
        const std::string inner = joined(members, " | ");
        parts.push_back(p.least > 0 ? "(" + inner + ")" : "[" + inner + "]");
    }
    return joined(parts, " ");
}

// Choice values count as declared because fillArguments stores a choice's following word under the
// value's name.
void Arguments::checkDeclared(std::string_view name) const {
    for (const auto& p : declared_) {
        if (p.name == name)
            return;
        for (const auto& c : p.choices)
            if (c.value == name)
                return;
    }
    // A command asks for something it does not declare: a fault of the command table.
    throw std::logic_error("undeclared parameter " + std::string(name));
}

bool Arguments::given(std::string_view name) const {
    checkDeclared(name);
    return given_.find(name) != given_.end();
}

// The static empty string lets callers hold the reference. It is returned for a name never given,
// for a flag, and for a list given without words.
const std::string& Arguments::value(std::string_view name) const {
    static const std::string none;
    checkDeclared(name);
    const auto it = given_.find(name);
    if (it == given_.end() || it->second.empty() || it->second.front().empty())
        return none;
    return it->second.front().front();
}

// Words of every time the option was given are concatenated in the order given.
std::vector<std::string> Arguments::values(std::string_view name) const {
    std::vector<std::string> all;
    for (const auto& words : each(name))
        all.insert(all.end(), words.begin(), words.end());
    return all;
}

const std::vector<std::vector<std::string>>& Arguments::each(std::string_view name) const {
    static const std::vector<std::vector<std::string>> none;
    checkDeclared(name);
    const auto it = given_.find(name);
    return it == given_.end() ? none : it->second;
}

namespace {

// The options and their values; the positional words in order.
std::vector<std::string>
readOptions(std::span<const Parameter> parameters, const std::vector<std::string>& words,
            std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>& given) {
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Only the first "--" ends the options; any later "--" is a positional word.
        if (!optionsEnded && w == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOptionWord(w)) {
            positional.push_back(w);
            continue;
        }
        // Only options are matched, so a positional argument's name typed as a word is not taken
        // as that argument.
        const auto p = std::find_if(parameters.begin(), parameters.end(), [&](const Parameter& q) {
            return q.isOption() && q.name == w;
        });
        if (p == parameters.end())
            throw UsageError(str::CliUnknownOption, {w});
        auto& times = given[w];
        // A second use of an option with most 1 gives CliGivenOnce. Options with a higher limit
        // name the limit in their message.
        if (static_cast<int>(times.size()) >= p->most) {
            if (p->most == 1)
                throw UsageError(str::CliGivenOnce, {w});
            throw UsageError(str::CliGivenAtMost, {w, std::to_string(p->most)});
        }
        // A value is any next word that is neither "--" nor an option word, so negative numbers
        // pass as values.
        const auto valueFollows = [&] {
            return i + 1 < words.size() && words[i + 1] != "--" && !isOptionWord(words[i + 1]);
        };
        std::vector<std::string> taken;
        if (p->kind == Parameter::Kind::Value) {
            // One word is taken for each space-separated name in `value`, so "OPERATOR CODE" takes
            // two words, and the error names the first one missing.
            for (const auto& name : text::split(p->value, ' ')) {
                if (!valueFollows())
                    throw UsageError(str::CliMissingValue, {w, name});
                taken.push_back(words[++i]);
            }
        } else if (p->kind == Parameter::Kind::List) {
            // A list takes words until the next option or "--", possibly none.
            while (valueFollows())
                taken.push_back(words[++i]);
        }
        // A flag stores an empty vector, which is enough for given() to find it.
        times.push_back(std::move(taken));
    }
    return positional;
}

// Gives each positional argument its words: at least its least, more while the arguments
// after it still get theirs.
void fillArguments(
    std::span<const Parameter> parameters, const std::vector<std::string>& positional,
    std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>& given) {
    std::vector<const Parameter*> arguments;
    for (const auto& p : parameters)
        if (!p.isOption())
            arguments.push_back(&p);
    std::size_t next = 0;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const Parameter& p = *arguments[k];
        // A choice argument takes one word that must equal a choice's word. When that choice names
        // a value, the next word is stored under that value's name.
        if (!p.choices.empty()) {
            if (next >= positional.size())
                throw UsageError(str::CliMissing, {usageOf(p)});
            const std::string& w = positional[next++];
            const auto c = std::find_if(p.choices.begin(), p.choices.end(),
                                        [&](const Choice& choice) { return choice.word == w; });
            if (c == p.choices.end()) {
                std::vector<std::string> words;
                for (const auto& choice : p.choices)
                    words.emplace_back(choice.word);
                throw UsageError(str::CliUnknownChoice, {w, joined(words, ", ")});
            }
            given[std::string(p.name)] = {{w}};
            if (!c->value.empty()) {
                if (next >= positional.size())
                    throw UsageError(str::CliMissing, {c->value});
                given[std::string(c->value)] = {{positional[next++]}};
            }
            continue;
        }
        // `later` is the total least of the arguments still to come, and the loop below takes
        // extra words only while more than that remain. Example: A(1, Unlimited), B(1, 1) with x y
        // z gives later 1. A takes x, then y, because 2 remain and 2 > 1, and stops at 1
        // remaining, so B gets z.
        const std::size_t later =
            std::accumulate(arguments.begin() + std::ptrdiff_t(k) + 1, arguments.end(),
                            std::size_t{0}, [](std::size_t sum, const Parameter* q) {
                                return sum + static_cast<std::size_t>(q->least);
                            });
        std::vector<std::string> taken;
        for (int n = 0; n < p.least; ++n) {
            if (next >= positional.size())
                throw UsageError(str::CliMissing, {p.name});
            taken.push_back(positional[next++]);
        }
        while (static_cast<int>(taken.size()) < p.most && positional.size() - next > later)
            taken.push_back(positional[next++]);
        // An argument that took no words is left out, so given() reports it absent.
        if (!taken.empty())
            given[std::string(p.name)] = {std::move(taken)};
    }
    if (next < positional.size())
        throw UsageError(str::CliExtraArgument, {positional[next]});
}

// True when at least one time the option was given carried a word.
bool hasWords(const std::vector<std::vector<std::string>>& times) {
    return std::any_of(times.begin(), times.end(), [](const auto& w) { return !w.empty(); });
}

} // namespace

Arguments parseArguments(std::span<const Parameter> parameters,
                         const std::vector<std::string>& words) {
    Arguments a;
    a.declared_ = parameters;
    const auto positional = readOptions(parameters, words, a.given_);
    fillArguments(parameters, positional, a.given_);

    for (const auto& p : parameters) {
        if (!p.isOption())
            continue;
        const auto it = a.given_.find(p.name);
        // Required grouped options are checked by their group below, not one by one.
        if (p.group == 0 && p.least > 0 && it == a.given_.end())
            throw UsageError(str::CliMissing, {p.name});
        // The needed option must be present. When it is a list, at least one time it was given
        // must carry words, so a bare "--list" does not satisfy it.
        if (it != a.given_.end() && !p.needs.empty()) {
            const auto needed = a.given_.find(p.needs);
            const auto kind = std::find_if(parameters.begin(), parameters.end(),
                                           [&](const Parameter& q) { return q.name == p.needs; });
            if (needed == a.given_.end() ||
                (kind != parameters.end() && kind->kind == Parameter::Kind::List &&
                 !hasWords(needed->second)))
                throw UsageError(str::CliOnlyWith, {p.name, p.needs});
        }
        // Only the first member of each group, with no earlier declaration in the same group, runs
        // the group check.
        if (p.group == 0 || std::any_of(parameters.data(), &p,
                                        [&](const Parameter& q) { return q.group == p.group; }))
            continue;
        // The first member of a group checks the group.
        std::vector<std::string_view> members;
        std::vector<std::string_view> present;
        for (const auto& q : parameters) {
            if (q.group != p.group)
                continue;
            members.push_back(q.name);
            if (a.given_.count(q.name) > 0)
                present.push_back(q.name);
        }
        // The two names in the message are the first present members in declaration order.
        if (present.size() > 1)
            throw UsageError(str::CliExclusive, {present[0], present[1]});
        // The message joins the members as "a, b" followed by CliOr and "c", with no comma before
        // the last name.
        if (present.empty() && p.least > 0) {
            std::string names;
            for (std::size_t k = 0; k < members.size(); ++k)
                names += std::string(k == 0                   ? ""
                                     : k + 1 < members.size() ? ", "
                                                              : str::CliOr) +
                         std::string(members[k]);
            throw UsageError(str::CliMissing, {names});
        }
    }
    return a;
}

} // namespace torva::cli
