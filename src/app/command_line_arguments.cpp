#include "app/command_line_arguments.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>

namespace vantrell {

namespace {

struct VerbRule {
  std::string_view word;
  CommandVerb verb;
  std::size_t minOperands;
  std::size_t maxOperands;
  std::string_view operands;  // how the usage error names them
};

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

constexpr VerbRule kVerbs[] = {
    {"list", CommandVerb::List, 0, 0, "no operands"},
    {"add", CommandVerb::Add, 2, 2, "NAME EXECUTABLE"},
    {"remove", CommandVerb::Remove, 1, kAny, "NAME..."},
    {"export", CommandVerb::Export, 1, kAny, "FILE [NAME...]"},
    {"import", CommandVerb::Import, 1, 1, "FILE"},
    {"check", CommandVerb::Check, 0, 0, "no operands"},
};

enum class Option { View, Computer, Format, Path, Force, DryRun, Help, Version };

struct OptionRule {
  std::string_view name;
  Option option;
  bool takesValue;
  // The verbs it belongs to; empty: every verb, and the window too.
  std::vector<CommandVerb> verbs;
};

const OptionRule kOptions[] = {
    {"--view", Option::View, true, {}},
    {"--computer", Option::Computer, true, {}},
    {"--format", Option::Format, true, {CommandVerb::List}},
    {"--path", Option::Path, true, {CommandVerb::Add}},
    {"--force", Option::Force, false, {CommandVerb::Add}},
    {"--dry-run", Option::DryRun, false, {CommandVerb::Import}},
    {"--help", Option::Help, false, {}},
    {"-h", Option::Help, false, {}},
    {"/?", Option::Help, false, {}},
    {"--version", Option::Version, false, {}},
};

template <typename Value>
struct Word {
  std::string_view text;
  Value value;
};

constexpr Word<AppPathsView> kViewWords[] = {
    {"machine", AppPathsView::Machine}, {"machine32", AppPathsView::Machine32Bit}, {"user", AppPathsView::CurrentUser}};
constexpr Word<ListFormat> kFormatWords[] = {
    {"table", ListFormat::Table}, {"csv", ListFormat::Csv}, {"json", ListFormat::Json}};

template <typename Value, std::size_t N>
std::optional<Value> FindWord(const Word<Value> (&words)[N], std::string_view text) {
  for (const auto& word : words) {
    if (word.text == text) return word.value;
  }
  return std::nullopt;
}

struct GivenOption {
  const OptionRule* rule;
  std::string value;
};

ParsedCommandLine Usage(std::string error) { return {std::nullopt, std::move(error)}; }

// Fills the command from one option; an error text when its value is not one it takes.
std::string Apply(const GivenOption& given, CommandLine& command) {
  const std::string name(given.rule->name);
  switch (given.rule->option) {
    case Option::View:
      if (auto view = FindWord(kViewWords, given.value)) {
        command.view = *view;
        command.viewGiven = true;
        return "";
      }
      return name + " takes machine, machine32 or user, not '" + given.value + "'";
    case Option::Format:
      if (auto format = FindWord(kFormatWords, given.value)) {
        command.format = *format;
        return "";
      }
      return name + " takes table, csv or json, not '" + given.value + "'";
    case Option::Computer:
      if (given.value.empty()) return name + " needs the name of a computer";
      command.computer = given.value;
      return "";
    case Option::Path:
      command.folder = given.value;
      return "";
    case Option::Force:
      command.force = true;
      return "";
    case Option::DryRun:
      command.dryRun = true;
      return "";
    case Option::Help:
    case Option::Version:
      return "";
  }
  return "";
}

bool BelongsTo(const OptionRule& rule, CommandVerb verb) {
  if (rule.verbs.empty()) return true;
  for (CommandVerb allowed : rule.verbs) {
    if (allowed == verb) return true;
  }
  return false;
}

}  // namespace

std::string ViewWord(AppPathsView view) {
  for (const auto& word : kViewWords) {
    if (word.value == view) return std::string(word.text);
  }
  return "";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<GivenOption> options;
  std::vector<std::string> words;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnd || argument.empty() || (argument[0] != '-' && argument != "/?")) {
      words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnd = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const OptionRule* rule = nullptr;
    for (const auto& candidate : kOptions) {
      if (candidate.name == name) rule = &candidate;
    }
    if (!rule) return Usage("unknown option '" + std::string(name) + "'");
    for (const auto& earlier : options) {
      if (earlier.rule->option == rule->option) return Usage(std::string(name) + " is given more than once");
    }
    GivenOption given{rule, ""};
    if (equals != std::string::npos) {
      if (!rule->takesValue) return Usage(std::string(name) + " takes no value");
      given.value = argument.substr(equals + 1);
    } else if (rule->takesValue) {
      if (i + 1 == arguments.size()) return Usage(std::string(name) + " needs a value");
      given.value = arguments[++i];
    }
    options.push_back(std::move(given));
  }

  CommandLine command;
  for (const auto& given : options) {
    if (given.rule->option == Option::Help) return {CommandLine{.verb = CommandVerb::Help}, ""};
  }
  for (const auto& given : options) {
    if (given.rule->option == Option::Version) return {CommandLine{.verb = CommandVerb::Version}, ""};
  }
  const VerbRule* verb = nullptr;
  if (!words.empty()) {
    for (const auto& candidate : kVerbs) {
      if (candidate.word == words.front()) verb = &candidate;
    }
    if (!verb) return Usage("unknown command '" + words.front() + "'");
    command.verb = verb->verb;
    command.operands.assign(std::next(words.begin()), words.end());
    const std::size_t count = command.operands.size();
    if (count < verb->minOperands || count > verb->maxOperands) {
      return Usage(std::string(verb->word) + " takes " + std::string(verb->operands));
    }
  }
  for (const auto& given : options) {
    if (!BelongsTo(*given.rule, command.verb)) {
      return Usage(std::string(given.rule->name) + " is no option of " +
                   (verb ? std::string(verb->word) : std::string("the window")));
    }
    if (std::string error = Apply(given, command); !error.empty()) return Usage(std::move(error));
  }
  return {std::move(command), ""};
}

}  // namespace vantrell
