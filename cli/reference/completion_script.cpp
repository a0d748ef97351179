/*
 * Builds the bash completion script by turning the command table and the named scales into shell
 * word lists and case arms, then filling the template's four placeholders with them through
 * FillTemplate. Each helper walks Commands() on its own, so the arms keep the table's order, and a
 * placeholder the template lacks makes FillTemplate throw.
 */
#include "cli/reference/completion_script.h"

#include "cli/commands.h"
#include "cli/reference/fill_template.h"
#include "engine/named_scales.h"
#include "engine/scale_tables.h"

namespace {

std::string Words(std::span<const OptionValue> values) {
    std::string words;
    for (const OptionValue& value : values) {
        words.append(words.empty() ? "" : " ").append(value.name);
    }
    return words;
}

std::string CommandNames() {
    std::string names;
    for (const Command& command : Commands()) {
        names.append(names.empty() ? "" : " ").append(command.name);
    }
    return names;
}

// Every name and ratio a scale option takes.
std::string ScaleNames() {
    std::string names;
    for (const NamedScale& scale : NamedScales()) {
        names.append(names.empty() ? "" : " ").append(scale.name);
    }
    // The ratio captions come after the names, each after a blank, so one list holds both kinds of
    // scale argument.
    for (const ScaleEntry& scale : kScales) {
        names.append(" ").append(scale.caption);
    }
    return names;
}

std::string OptionArms() {
    std::string arms;
    for (const Command& command : Commands()) {
        std::string flags;
        for (const CommandOption& option : command.options) {
            flags.append(flags.empty() ? "" : " ").append(option.flag);
        }
        // These two flags are not in a command's option table, so they are added here; a
        // list-reading command whose only option is --scale gives options="--scale --input --tsv".
        if (command.readsLists) {
            flags.append(flags.empty() ? "" : " ").append("--input --tsv");
        }
        arms += "    " + std::string(command.name) + ") options=\"" + flags + "\" ;;\n";
    }
    return arms;
}

// command:--flag) names="..." ;; for every option that takes names; a scale
// option takes the scales, a text option nothing but what is typed.
std::string NameArms() {
    std::string arms;
    for (const Command& command : Commands()) {
        for (const CommandOption& option : command.options) {
            if (option.kind == OptionKind::Choice) {
                arms += "    " + std::string(command.name) + ":" + std::string(option.flag) +
                        ") names=\"" + Words(option.values) + "\" ;;\n";
            } else if (option.kind == OptionKind::Scale) {
                arms += "    " + std::string(command.name) + ":" + std::string(option.flag) +
                        ") names=$scales ;;\n";
            }
        }
    }
    return arms;
}

}  // namespace

std::string CompletionScript(std::string_view scriptTemplate) {
    return FillTemplate(scriptTemplate, {{"COMMANDS", CommandNames()},
                                         {"SCALES", ScaleNames()},
                                         {"OPTIONS", OptionArms()},
                                         {"NAMES", NameArms()}});
}
