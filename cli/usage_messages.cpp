/*
 * Builds the usage messages both kinds of command share, filling translated catalogue texts with a
 * command name, a value synopsis or a takes phrase.
 */
#include "cli/usage_messages.h"

#include "engine/wording.h"
#include "language/translation.h"

std::string TakesValues(std::string_view command, std::string_view values) {
    // An empty synopsis means the question reads no VALUE.
    if (values.empty()) {
        return Fill(Translate("{command} takes no VALUE"), {{"command", std::string(command)}});
    }
    return Fill(Translate("{command} takes {values}"),
                {{"command", std::string(command)}, {"values", std::string(values)}});
}

std::string MissingValue(std::string_view takes) {
    return Fill(Translate("missing value: {takes}"), {{"takes", std::string(takes)}});
}
