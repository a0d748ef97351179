#include "cli/scale_names.h"

#include <algorithm>
#include <optional>

#include "engine/scale_tables.h"
#include "engine/value_reading.h"

namespace {

constexpr std::string_view kRatioPrefix = "1:";

// The first scale from `from` on whose family or caption is `name`.
const ScaleEntry* FindScale(const ScaleEntry* from, std::string_view ScaleEntry::*part,
                            std::string_view name) {
    return std::find_if(from, kScales.data() + kScales.size(),
                        [part, name](const ScaleEntry& scale) { return scale.*part == name; });
}

bool IsScale(const ScaleEntry* scale) {
    return scale != kScales.data() + kScales.size();
}

// A family names a scale only when it holds just one ("Large" holds five).
bool NamesOneScale(const ScaleEntry* scale) {
    return IsScale(scale) &&
           FindScale(kScales.data(), &ScaleEntry::family, scale->family) == scale &&
           !IsScale(FindScale(scale + 1, &ScaleEntry::family, scale->family));
}

std::optional<Choice> ListedScale(std::string_view name) {
    const ScaleEntry* byFamily = FindScale(kScales.data(), &ScaleEntry::family, name);
    const ScaleEntry* scale =
        NamesOneScale(byFamily) ? byFamily : FindScale(kScales.data(), &ScaleEntry::caption, name);
    if (!IsScale(scale)) {
        return std::nullopt;
    }
    return static_cast<Choice>(scale - kScales.data());
}

}  // namespace

ScaleReading ReadScale(std::string_view text) {
    if (const std::optional<Choice> listed = ListedScale(text)) {
        return {*listed, {}, {}};
    }
    const std::string_view ratio =
        text.starts_with(kRatioPrefix) ? text.substr(kRatioPrefix.size()) : text;
    const ValueCheck check = CheckCustomRatio(ratio);
    if (check.problem == kCustomRatioOutOfRange && ratio == check.text) {
        return {0, {}, std::string(kCustomRatioOutOfRange)};
    }
    if (!check.problem.empty() || ratio != check.text) {
        return {0, {}, "name one of " + ScaleNamesHelp() + ", or give a custom ratio 1:R"};
    }
    return {kCustomScaleIndex, ratio, {}};
}

std::string ScaleNamesHelp() {
    std::string names;
    for (const ScaleEntry& scale : kScales) {
        if (NamesOneScale(&scale)) {
            names.append(scale.family).append(", ");
        }
    }
    for (const ScaleEntry& scale : kScales) {
        names.append(scale.caption).append(&scale == &kScales.back() ? "" : ", ");
    }
    return names;
}
