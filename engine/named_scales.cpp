/*
 * Reads a scale as a user names it and describes it back. A constexpr table of named scales takes
 * several of its ratios from the window's scale options through PageRatio, so a name missing there
 * stops the build. ReadScaleName tries table names without regard to case, then bare family names,
 * then a ratio checked by CheckCustomRatio. It returns the first outcome as a ratio, a name or a
 * translated problem, and ScaleMeaning turns that reading into a sentence.
 */
#include "engine/named_scales.h"

#include <algorithm>
#include <array>

#include "engine/number_text.h"
#include "engine/scale_tables.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

namespace {

// The ratio of the window's scale option whose family or caption is `name`;
// a name that is not there stops the build.
constexpr double PageRatio(std::string_view name) {
    for (const ScaleEntry& scale : kScales) {
        if (scale.family == name || scale.caption == name) {
            return scale.ratio;
        }
    }
    // A throw cannot be part of a constant evaluation, so an unknown name becomes a compile error
    // in kTable's initializer.
    throw "not a scale option of the window";
}

constexpr std::string_view kNmra = "NMRA S-1.2";
constexpr std::string_view kNem = "NEM 010";
constexpr std::string_view kGarden = "G";

// This order is the order of ScaleNamesList and of a family's choices; the standard texts are
// translated only where ScaleMeaning shows them.
constexpr std::array kTable{
    NamedScale{"Z", PageRatio("Z"), kNem, {}},
    NamedScale{"N", PageRatio("N"), "NEM 010, NMRA S-1.2", {}},
    NamedScale{"N-UK", 148, N_("British N, 2.06 mm to the foot"), {}},
    NamedScale{"N-JP", 150, N_("Japanese N"), {}},
    NamedScale{"TT", 120, kNem, {}},
    NamedScale{"HO", PageRatio("HO"), kNmra, {}},
    NamedScale{"H0", 87, kNem, {}},
    NamedScale{"OO", PageRatio("OO"), N_("British OO, 4 mm to the foot"), {}},
    NamedScale{"S", PageRatio("S"), kNmra, {}},
    NamedScale{"O", PageRatio("O"), kNmra, {}},
    NamedScale{"O-UK", 43.5, N_("British O, 7 mm to the foot"), {}},
    NamedScale{"O-EU", 45, kNem, {}},
    NamedScale{"Gauge-1", PageRatio("1:32"), kNem, {}},
    NamedScale{"G-20.3", PageRatio("1:20.3"), N_("NMRA S-1.2, Fn3 on 45 mm track"), kGarden},
    NamedScale{"G-22.5", PageRatio("1:22.5"), N_("NEM 010, IIm on 45 mm track"), kGarden},
    NamedScale{"G-24", PageRatio("1:24"), N_("half an inch to the foot"), kGarden},
    NamedScale{"G-29", PageRatio("1:29"), N_("makers' practice, standard gauge on 45 mm track"),
               kGarden},
};

constexpr std::string_view kRatioPrefix = "1:";

char Lower(char c) {
    // Lowers ASCII letters only, whatever the process locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares lengths, so "H" does not match "HO".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

// "G-20.3 (1:20.3), G-22.5 (1:22.5) ..." for a family of the table, or the
// captions of a family of the window's options holding more than one; empty
// when `name` is neither.
std::string ChoicesOfFamily(std::string_view name) {
    std::string choices;
    for (const NamedScale& scale : kTable) {
        // Rows with an empty family never match, even when name is empty.
        if (!scale.family.empty() && SameName(scale.family, name)) {
            choices.append(choices.empty() ? "" : ", ").append(scale.name);
            choices.append(" (").append(RatioText(scale.ratio)).append(")");
        }
    }
    const auto members = std::count_if(kScales.begin(), kScales.end(), [name](const ScaleEntry& s) {
        return SameName(s.family, name);
    });
    // Window families are listed only when the table gave no choices and the family holds two or
    // more options; a family of one falls through to the ratio reading.
    if (choices.empty() && members > 1) {
        for (const ScaleEntry& scale : kScales) {
            if (SameName(scale.family, name)) {
                choices.append(choices.empty() ? "" : ", ").append(scale.caption);
            }
        }
    }
    return choices;
}

// R of a ratio "1:R" or "R", as the strict reader reads a number alone, with
// no blank around it.
ValueCheck CheckRatio(std::string_view text) {
    const std::string_view ratio =
        text.starts_with(kRatioPrefix) ? text.substr(kRatioPrefix.size()) : text;
    const ValueCheck check = CheckCustomRatio(ratio);
    // The blank test runs on the text after "1:", so "1: 87" is refused for its blank.
    return TrimBlanks(ratio) == ratio ? check : ValueCheck{ratio, Translate("has blanks"), 0};
}

}  // namespace

std::span<const NamedScale> NamedScales() {
    return kTable;
}

ScaleNameReading ReadScaleName(std::string_view text) {
    for (const NamedScale& scale : kTable) {
        if (SameName(scale.name, text)) {
            // A table name wins over a ratio reading, and the table's spelling is returned, so
            // "ho" comes back as "HO".
            return {scale.ratio, scale.name, {}};
        }
    }
    if (const std::string choices = ChoicesOfFamily(text); !choices.empty()) {
        return {0,
                {},
                Fill(Translate("a name of several scales; name one of {choices}"),
                     {{"choices", choices}})};
    }
    const ValueCheck ratio = CheckRatio(text);
    // An out-of-range ratio keeps its own message, recognised by comparing texts; any other
    // problem becomes the generic list of names.
    if (ratio.problem == CustomRatioOutOfRange()) {
        return {0, {}, std::string(CustomRatioOutOfRange())};
    }
    if (!ratio.problem.empty()) {
        return {0,
                {},
                Fill(Translate("name one of {names}, or give a ratio 1:R"),
                     {{"names", ScaleNamesList()}})};
    }
    // The ratio comes back with an empty name, which makes ScaleMeaning write just "1:R".
    return {ratio.value, {}, {}};
}

std::string RatioText(double ratio) {
    return std::string(kRatioPrefix) + NumberText(ratio);
}

std::string ScaleNamesList() {
    std::string names;
    for (const NamedScale& scale : kTable) {
        names.append(names.empty() ? "" : ", ").append(scale.name);
    }
    return names;
}

std::string ScaleMeaning(const ScaleNameReading& scale, std::string_view typed) {
    if (!scale.problem.empty()) {
        return Fill(Translate("scale \"{typed}\": {problem}"),
                    {{"typed", std::string(typed)}, {"problem", scale.problem}});
    }
    if (scale.name.empty()) {
        return RatioText(scale.ratio);
    }
    const auto scales = NamedScales();
    // Looks the name up again for its standard; a name without one gets the shorter sentence.
    const auto row = std::find_if(scales.begin(), scales.end(), [&scale](const NamedScale& named) {
        return named.name == scale.name;
    });
    if (row == scales.end() || row->standard.empty()) {
        return Fill(Translate("{scale} is {ratio}"),
                    {{"scale", std::string(scale.name)}, {"ratio", RatioText(scale.ratio)}});
    }
    return Fill(Translate("{scale} is {ratio}, {standard}"),
                {{"scale", std::string(scale.name)},
                 {"ratio", RatioText(scale.ratio)},
                 {"standard", std::string(Translate(row->standard))}});
}
