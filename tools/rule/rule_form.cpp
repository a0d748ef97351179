/*
 * Turns the form's typed scale and option indices into RuleOptions and lays out the sheet. The
 * scale's meaning is always returned; the sheet only when the scale reads as a ratio above 0.
 * Index 1 picks the second option in each group, and any other index picks the first.
 */
#include "tools/rule/rule_form.h"

#include "engine/named_scales.h"

RuleFormSheet SheetOfForm(const RuleForm& form) {
    const ScaleNameReading scale = ReadScaleName(form.scale);
    RuleFormSheet shown{ScaleMeaning(scale, form.scale), std::nullopt};
    if (scale.ratio > 0) {
        RuleOptions options;
        options.ratio = scale.ratio;
        options.scaleName = scale.name;
        options.units = form.units == 1 ? RuleUnits::Metres : RuleUnits::Feet;
        options.paper = form.paper == 1 ? Paper::Letter : Paper::A4;
        options.landscape = form.orientation == 1;
        shown.sheet = LayOutRuleSheet(options);
    }
    return shown;
}
