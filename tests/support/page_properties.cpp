/*
 * Checks that a page's Convert keeps its promises for every box. ConvertFault runs Convert once on
 * a copy of the typed texts, then judges each box with AfterConvertFault by its role in PageBoxes.
 * It then runs Convert again on the result to check that nothing is rewritten a second time. Each
 * check returns the first fault it meets as a message, or nothing.
 */
#include "tests/support/page_properties.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/quoted.h"
#include "engine/scale_lookup.h"
#include "engine/scale_tables.h"
#include "tests/support/number_properties.h"

namespace {

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const CustomScaleBox* CustomBoxNamed(const PageBoxes& boxes, std::string_view name) {
    for (const CustomScaleBox& custom : boxes.customBoxes) {
        if (custom.box == name) {
            return &custom;
        }
    }
    return nullptr;
}

std::string Named(std::string_view box, std::string_view text) {
    return std::string(box) + " " + QuotedValue(text);
}

std::optional<std::string> CustomRatioFault(const CustomScaleBox& custom, const Globals& choices,
                                            std::string_view before, std::string_view after) {
    // scaleChoice is a pointer to a member of Globals. When that choice names a listed scale, the
    // custom box is not used and must come back exactly as typed.
    if (LookUpScaleRatio(choices.*custom.scaleChoice)) {
        if (after != before) {
            return Named(custom.box, before) + " changed without the custom scale into " +
                   QuotedValue(after);
        }
        return std::nullopt;
    }
    // IsPlainNumber is tested first and requires StrictNumber to succeed, so ratio is dereferenced
    // only when it holds a value.
    const std::optional<double> ratio = StrictNumber(after);
    if (!IsPlainNumber(after) || *ratio < kSmallestCustomRatio || *ratio > kLargestCustomRatio) {
        return Named(custom.box, before) + " is rewritten " + QuotedValue(after) +
               ", which is no ratio from 1 to 1000";
    }
    return std::nullopt;
}

std::vector<std::string> Converted(const PageDescriptor& page, const Globals& choices,
                                   std::vector<std::string> texts) {
    // Convert rewrites the copy in place, and the caller's vector is left as it was.
    page.convert.convert(choices, texts);
    return texts;
}

}  // namespace

std::optional<std::string> AfterConvertFault(const PageBoxes& boxes, const Globals& choices,
                                             std::string_view box, std::string_view before,
                                             std::string_view after) {
    // Roles are tried in a fixed order: the fraction list and kept boxes, then the result, then
    // rewritten boxes, then custom boxes. A name that fits none of them is itself reported as a
    // fault.
    if (box == boxes.fractionList || Contains(boxes.keptAsTyped, box)) {
        if (after != before) {
            return Named(box, before) + " changed into " + QuotedValue(after);
        }
        return std::nullopt;
    }
    if (box == boxes.result) {
        if (ShowsInfinityOrNaN(after)) {
            return "the result shows " + QuotedValue(after);
        }
        return std::nullopt;
    }
    if (Contains(boxes.rewritten, box)) {
        if (!IsPlainNumber(after)) {
            return Named(box, before) + " is rewritten " + QuotedValue(after) +
                   ", which is no plain number";
        }
        return std::nullopt;
    }
    if (const CustomScaleBox* custom = CustomBoxNamed(boxes, box)) {
        return CustomRatioFault(*custom, choices, before, after);
    }
    return std::string(box) + " is a box the checks do not know";
}

std::optional<std::string> ConvertFault(const PageDescriptor& page, const PageBoxes& boxes,
                                        const Globals& choices,
                                        const std::vector<std::string>& typed) {
    // typed is indexed by the positions of the binding's texts, so it must have at least
    // texts.size() entries.
    const std::span<const TextBox> texts = page.convert.texts;
    const std::vector<std::string> once = Converted(page, choices, typed);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (auto fault = AfterConvertFault(boxes, choices, texts[i].control, typed[i], once[i])) {
            return fault;
        }
    }
    // The boxes show the numbers used, so a second Convert finds nothing to rewrite.
    const std::vector<std::string> twice = Converted(page, choices, once);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].control != boxes.result && twice[i] != once[i]) {
            return "a second Convert rewrites " + Named(texts[i].control, once[i]) + " into " +
                   QuotedValue(twice[i]);
        }
    }
    return std::nullopt;
}
