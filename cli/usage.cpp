#include "usage.h"

#include "arguments.h"

#include <algorithm>
#include <regex>

namespace cli {

namespace {

constexpr const char *FormatNames[] = {"text", "json", "iso"};

const char *Name(Format format)
{
    return FormatNames[static_cast<int>(format)];
}

// "text, json or iso"
std::string Alternatives(const std::vector<Format> &formats)
{
    std::string text;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            text += i + 1 == formats.size() ? " or " : ", ";
        text += Name(formats[i]);
    }
    return text;
}

std::string CommandList(const std::vector<std::string> &commands)
{
    std::string text;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            text += i + 1 == commands.size() ? " and " : ", ";
        text += commands[i];
    }
    return text;
}

} // namespace

CLI::Validator IsoDate(bool orStandardInput)
{
    return Expecting(
        DateExpected,
        [orStandardInput](const std::string &text) {
            return ParseIsoDate(text) || (orStandardInput && text == "-");
        },
        "IsoDate");
}

CLI::Validator Count(std::int64_t lo, std::int64_t hi)
{
    return CLI::Validator(
        [lo, hi](std::string &text) {
            auto const value = ParseDecimal(text, lo, hi);
            if (!value)
                return NumberExpected(lo, hi) + ", got " + Quoted(text);
            text = std::to_string(*value);
            return std::string();
        },
        "", "Count");
}

void AddFormatHelp(CLI::App &command, const std::vector<Format> &formats)
{
    std::string help = "text: the window's texts; json: one object per result";
    if (std::find(formats.begin(), formats.end(), Format::Iso) != formats.end())
        help += "; iso: ISO 8601 durations and dates";
    std::string names = "{";
    for (auto const format : formats)
        names += std::string(names.size() > 1 ? "," : "") + Name(format);
    names += "}";
    command.add_option("--format", help)->type_name("FORMAT:" + names + "=text");
}

CLI::Option *AddThreads(CLI::App &command, unsigned &threads, const std::string &help)
{
    return command.add_option("--threads", threads, help)
        ->transform(Count(1, 1024))
        ->type_name("N");
}

Arguments TakeFormats(int argc, char **argv, const std::vector<std::string> &commands)
{
    Arguments arguments;
    bool options = true; // before "--"
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--format") {
            // A command after it is the command, not a format: the value was left out.
            bool const value = i + 1 < argc
                && std::find(commands.begin(), commands.end(), argv[i + 1]) == commands.end();
            arguments.Formats.push_back(value ? argv[++i] : "");
            continue;
        } else if (options && arg.starts_with("--format=")) {
            arguments.Formats.push_back(arg.substr(9));
            continue;
        } else if (options && (arg == "-h" || arg == "--help")) {
            arguments.Help = true;
        } else if (arguments.Command.empty() && !arg.empty() && (arg.front() != '-' || !options)) {
            arguments.Command = arg;
        }
        arguments.Rest.push_back(arg);
    }
    return arguments;
}

std::variant<Format, std::string> DecideFormat(
    const std::vector<std::string> &given, const Command &command)
{
    std::vector<Format> const all = {Format::Text, Format::Json, Format::Iso};
    if (given.empty())
        return Format::Text;
    for (auto const &value : given) {
        if (value.empty())
            return "--format: a value is missing: " + Alternatives(command.Formats);
        auto const known = std::find(std::begin(FormatNames), std::end(FormatNames), value);
        if (known == std::end(FormatNames))
            return "--format: expected " + Alternatives(command.Formats) + ", got " + Quoted(value);
    }
    if (given.size() > 1)
        return "--format: given " + std::to_string(given.size()) + " times (" + Quoted(given[0])
            + ", then " + Quoted(given[1]) + "); give it once";
    auto const format = static_cast<Format>(
        std::find(std::begin(FormatNames), std::end(FormatNames), given[0]) - FormatNames);
    if (std::find(command.Formats.begin(), command.Formats.end(), format) == command.Formats.end())
        return "--format: " + command.App->get_name() + " prints " + Alternatives(command.Formats)
            + ", not " + Name(format);
    return format;
}

std::string PlainMessage(const CLI::ParseError &error, const Arguments &arguments,
    const std::vector<std::string> &commands)
{
    std::string message = error.what();
    if (std::find(commands.begin(), commands.end(), arguments.Command) == commands.end()) {
        auto const list = "; the commands are " + CommandList(commands);
        if (!arguments.Command.empty())
            return "unknown command " + Quoted(arguments.Command) + list;
        // An option before any command is none of the program's.
        for (auto const &arg : arguments.Rest)
            if (arg.starts_with("-"))
                return Quoted(arg) + " is not an option of ovrin-cli" + list;
        return "a command is required" + list;
    }
    // The parser's words for a flag given a value read as if the user had done wrong twice.
    std::string const override = " was given a disallowed flag override";
    if (message.size() > override.size() && message.ends_with(override))
        return "--" + message.substr(0, message.size() - override.size())
            + ": a flag, it takes no value";
    // "--years: 1 required N missing": the option came last, without its value.
    static const std::regex missing("^(\\S+): \\d+ required \\S+ missing$");
    if (std::smatch match; std::regex_match(message, match, missing))
        return match[1].str() + ": a value is missing";
    static const std::regex twice("^(\\S+): At Most \\d+ required but received (\\d+)$");
    if (std::smatch match; std::regex_match(message, match, twice))
        return match[1].str() + ": given " + match[2].str() + " times; give it once";
    static const std::regex excludes("^(\\S+) excludes (\\S+)$");
    if (std::smatch match; std::regex_match(message, match, excludes))
        return match[1].str() + ": not with " + match[2].str();
    return message;
}

std::string Leftovers(const CLI::App &command, const CLI::App &app, const Arguments &arguments)
{
    auto rest = app.remaining(true);
    // What follows "--" is the command's positionals.
    std::erase(rest, "--");
    if (rest.empty())
        return {};
    auto const &first = rest.front();
    // Before the command only the program's own options stand.
    auto const at = std::find(arguments.Rest.begin(), arguments.Rest.end(), first);
    auto const named = std::find(arguments.Rest.begin(), arguments.Rest.end(), arguments.Command);
    if (at < named)
        return Quoted(first) + " is not an option of " + app.get_name();
    if (first.starts_with("-") && first != "-")
        return Quoted(first) + " is not an option of " + command.get_name();
    return Quoted(first) + ": one argument more than " + command.get_name() + " takes";
}

} // namespace cli
