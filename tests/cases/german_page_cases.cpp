/*
 * Lists the page cases checked under German formatting: one flat vector of conversions across all
 * six pages, and one vector of refusals that each pair a case with the German problem text it
 * names. Each page has its own builder; the two single-scale pages use SingleScalePage objects.
 * Compared with the English tables, the expected texts show decimal commas, a zero before the
 * comma, no "and" before fractions and no trailing space. They also carry rounded millimetres into
 * centimetres, grams into kilograms and feet into miles.
 */
#include "tests/cases/german_page_cases.h"

#include <string>

#include "tests/cases/scale_choices.h"
#include "tests/cases/single_scale_case.h"

namespace german_page_cases {
namespace {

// The enumerators are the values handed over as list choices. Direction kForth is 0 and kBack is
// 1.
enum MetricUnit : int { kInMeters, kInCm, kInMm };
enum Precision : int { kHalf, kQuarter, kEighth, kSixteenth };
enum Form : int { kFeetInches, kInchesOnly };
enum Decimals : int { kWhole, kTwo, kFour };
enum Direction : int { kForth, kBack };  // Celsius to Fahrenheit, pounds to kilograms; the reverse

// The typed text is expected back in the box as the page reads it. So inputAfter differs from
// typed where a decimal point becomes a comma (45.72 to 45,72) or a mixed number is evaluated (7
// 1/2 to 7,5).
PageCase Metric(std::string name, std::string typed, MetricUnit unit, Precision precision,
                Form form, std::string inputAfter, std::string result) {
    return {{std::move(name)},
            kMetricToFeetInches,
            {{"ConvertFrom", unit}, {"ConvertTo", precision}, {"FeetInches", form}},
            {{"InputValue", std::move(typed)}},
            {{"InputValue", std::move(inputAfter)}, {"OutputValue", std::move(result)}}};
}

// The boxes and the list keep what was typed; no fraction picks no entry.
PageCase FeetInches(std::string name, std::string feet, std::string inches, std::string fraction,
                    MetricUnit unit, Decimals decimals, std::string result) {
    // feet, inches and fraction go into both the typed and the expected inputs, since those boxes
    // are expected to keep their text.
    return {{std::move(name)},
            kFeetInchesToMetric,
            {{"ConvertTo2", unit}, {"RoundSelect", decimals}},
            {{"InputFeet", feet}, {"InputInches", inches}, {"InputFraction", fraction}},
            {{"InputFeet", feet},
             {"InputInches", inches},
             {"InputFraction", fraction},
             {"OutputValue2", std::move(result)}}};
}

constexpr SingleScalePage ToScale{kFullSizeToScale, "InUnits", "OutUnits2",   "ToScale",
                                  "CustomScale",    "Input3",  "OutputValue3"};
constexpr SingleScalePage FromScale{kScaleToFullSize, "ScaleUnits", "OutUnits",    "FromScale",
                                    "CustomScale2",   "Input5",     "OutputValue5"};

// The direction goes to FromCorF, and the typed temperature is expected back rewritten with a
// decimal comma.
PageCase Temperature(std::string name, std::string typed, Direction direction,
                     std::string inputAfter, std::string result) {
    return {{std::move(name)},
            kTemperature,
            {{"FromCorF", direction}},
            {{"InputTemp", std::move(typed)}},
            {{"InputTemp", std::move(inputAfter)}, {"OutputValue4", std::move(result)}}};
}

// large and small are the two mass boxes, and largeAfter and smallAfter give their expected texts;
// an empty small box is expected to read back as 0.
PageCase Weight(std::string name, std::string large, std::string small, Direction direction,
                std::string result, std::string largeAfter, std::string smallAfter) {
    return {{std::move(name)},
            kWeight,
            {{"Mass", direction}},
            {{"LargeMass", std::move(large)}, {"SmallMass", std::move(small)}},
            {{"LargeMass", std::move(largeAfter)},
             {"SmallMass", std::move(smallAfter)},
             {"OutputValue6", std::move(result)}}};
}

// Listed scales only: the custom boxes stay empty.
PageCase ScaleToScale(std::string name, std::string typed, InputUnit unit, ScaleChoice from,
                      ScaleChoice to, std::string result, std::string inputAfter) {
    // Only the three lists and Input6 are set. The expected results keep unit abbreviations such
    // as ft, in, mi, m, cm and mm rather than German words.
    return {{std::move(name)},
            kScaleToScale,
            {{"ScaleInUnits", unit}, {"ConvertFromScale", from}, {"ConvertToScale", to}},
            {{"Input6", std::move(typed)}},
            {{"Input6", std::move(inputAfter)}, {"OutputValue7", std::move(result)}}};
}

// The shown case carries the boxes and result expected after the refusal, and problem is the
// German text naming what was wrong.
Refusal Refused(PageCase shown, std::string problem) {
    return {std::move(shown), std::move(problem)};
}

}  // namespace

const std::vector<PageCase>& Conversions() {
    // 1.5 °C is 1.5 × 1.8 + 32 = 34.7 °F. 2.5 lb is 1.134 kg, split as 1 Kilogramm 134 Gramm. 4 lb
    // 6.5468 oz is 70.5468 oz, just under 2000 g, and is carried to 2 Kilogramm. In reverse, 1 kg
    // is 2.2046 lb, or 2 lb 3.27 oz, and 20 g is 0.7055 oz, expected as 0,71 Unzen.
    static const std::vector<PageCase> cases{
        Metric("Metric_FeetAndInches", "100", kInCm, kEighth, kFeetInches, "100",
               "3 Fuß 3 3/8 Zoll"),
        Metric("Metric_OneFoot", "45.72", kInCm, kHalf, kFeetInches, "45,72", "1 Fuß 6 Zoll"),
        Metric("Metric_WholeFeetOnly", "182.88", kInCm, kQuarter, kFeetInches, "182,88", "6 Fuß"),
        Metric("Metric_ZeroInches", "0", kInCm, kEighth, kInchesOnly, "0", "0 Zoll"),
        Metric("Metric_FractionAlone", "1.27", kInCm, kHalf, kInchesOnly, "1,27", "1/2 Zoll"),
        Metric("Metric_OneInchAndAFraction", "50", kInMm, kSixteenth, kInchesOnly, "50",
               "1 15/16 Zoll"),
        Metric("Metric_MixedNumberRewritten", "7 1/2", kInCm, kEighth, kInchesOnly, "7,5",
               "3 Zoll"),
        Metric("Metric_Negative", "-100", kInCm, kEighth, kFeetInches, "-100", "-3 Fuß 3 3/8 Zoll"),
        Metric("Metric_NegativeRoundsToZero", "-0.1", kInCm, kHalf, kInchesOnly, "-0,1", "0 Zoll"),

        FeetInches("FeetInches_Centimeters", "3", "3", "", kInCm, kTwo, "99,06 Zentimeter"),
        FeetInches("FeetInches_FractionInMeters", "5", "6", "3/8", kInMeters, kFour,
                   "1,6859 Meter"),
        FeetInches("FeetInches_HalfInchHasAWholeZero", "0", "1", "1/2", kInMeters, kFour,
                   "0,0381 Meter"),
        FeetInches("FeetInches_Zero", "0", "0", "", kInCm, kTwo, "0,00 Zentimeter"),
        FeetInches("FeetInches_WholeMillimeters", "1", "0", "", kInMm, kWhole, "305 Millimeter"),
        FeetInches("FeetInches_Negative", "-2", "0", "", kInCm, kTwo, "-60,96 Zentimeter"),

        ToScale("ToScale_InchesAndAFraction", "40", kFeet, kHO, kFeetInchesOut, "", "5 1/2 Zoll",
                "40", ""),
        ToScale("ToScale_FractionAlone", "1", kFeet, k22_5, kFeetInchesOut, "", "17/32 Zoll", "1",
                ""),
        ToScale("ToScale_TenMillimetersCarried", "40", kFeet, kHO, kMetersCmMm, "", "14 Zentimeter",
                "40", ""),
        ToScale("ToScale_OneMeter", "100", kMeters, kHO, kMetersCmMm, "",
                "1 Meter 14 Zentimeter 8 Millimeter", "100", ""),
        ToScale("ToScale_OneMile", "221", kMiles, kZ, kMilesFeetInches, "", "1 Meile 24 Fuß", "221",
                ""),
        ToScale("ToScale_Miles", "1000", kMiles, kHO, kMilesFeetInches, "",
                "11 Meilen 2539 Fuß 11 23/32 Zoll", "1000", ""),
        ToScale("ToScale_FeetCarriedIntoAMile", "63359.99", kInches, kCustom, kMilesFeetInches, "1",
                "1 Meile", "63359,99", "1"),
        ToScale("ToScale_Negative", "-40", kFeet, kHO, kMetersCmMm, "", "-14 Zentimeter", "-40",
                ""),

        FromScale("FromScale_FeetOnly", "2", kFeet, k22_5, kFeetInchesOut, "", "45 Fuß", "2", ""),
        FromScale("FromScale_MixedNumberRewritten", "2 1/2", kFeet, k22_5, kFeetInchesOut, "",
                  "56 Fuß 3 Zoll", "2,5", ""),
        FromScale("FromScale_FeetAndAFraction", "5.5", kInches, kHO, kFeetInchesOut, "",
                  "39 Fuß 11 1/16 Zoll", "5,5", ""),
        FromScale("FromScale_TenMillimetersCarried", "10", kCm, kHO, kMetersCmMm, "",
                  "8 Meter 71 Zentimeter", "10", ""),

        Temperature("Temperature_Boiling", "100", kForth, "100", "212 Grad Fahrenheit"),
        Temperature("Temperature_DecimalComma", "37", kForth, "37", "98,6 Grad Fahrenheit"),
        Temperature("Temperature_MixedNumberRewritten", "1 1/2", kForth, "1,5",
                    "34,7 Grad Fahrenheit"),
        Temperature("Temperature_OneDegree", "33.8", kBack, "33,8", "1 Grad Celsius"),
        Temperature("Temperature_Zero", "32", kBack, "32", "0 Grad Celsius"),
        Temperature("Temperature_Negative", "-40", kBack, "-40", "-40 Grad Celsius"),

        Weight("Weight_KilogramAndGrams", "2 1/2", "", kForth, "1 Kilogramm 134 Gramm", "2,5", "0"),
        Weight("Weight_GramsAlone", "1", "0", kForth, "453,6 Gramm", "1", "0"),
        Weight("Weight_HalfAGram", "0", "0.0176", kForth, "0,5 Gramm", "0", "0,0176"),
        Weight("Weight_NoRemainder", "0", "35.274", kForth, "1 Kilogramm", "0", "35,274"),
        Weight("Weight_RemainderCarried", "4", "6.5468", kForth, "2 Kilogramm", "4", "6,5468"),
        Weight("Weight_PoundsAndOunces", "1", "0", kBack, "2 Pfund 3,27 Unzen", "1", "0"),
        Weight("Weight_OneOunce", "0", "28.35", kBack, "1 Unze", "0", "28,35"),
        Weight("Weight_BelowOneOunce", "0", "20", kBack, "0,71 Unzen", "0", "20"),
        Weight("Weight_OneAndAHalfOunces", "0", "42.52", kBack, "1,5 Unzen", "0", "42,52"),
        Weight("Weight_OuncesCarried", "0", "907.18", kBack, "2 Pfund", "0", "907,18"),
        Weight("Weight_Negative", "-1", "0", kBack, "-2 Pfund 3,27 Unzen", "-1", "0"),

        ScaleToScale("ScaleToScale_Feet", "10", kFeet, kHO, kN, "5 ft 5 5/16 in", "10"),
        ScaleToScale("ScaleToScale_Inches", "10", kInches, kHO, kN, "5 7/16 in", "10"),
        ScaleToScale("ScaleToScale_Miles", "10", kMiles, kHO, kN, "5 mi 2343 ft", "10"),
        ScaleToScale("ScaleToScale_Meters", "10", kMeters, kHO, kN, "5 m 44 cm 4 mm", "10"),
        ScaleToScale("ScaleToScale_MillimetersCarried", "2", kMeters, kS, kHO, "1 m 47 cm", "2"),
        ScaleToScale("ScaleToScale_CentimeterCarried", "2", kCm, kOO, kN, "1 cm", "2"),
    };
    return cases;
}

// Where a refused case shows boxes, "abc" and "1/0" are expected to leave 0 in the box and 0 Zoll
// as the result, and "1e400" to leave 0 and 32 Grad Fahrenheit. 1e308 pounds is expected back as
// 1E+308 with no result.
const std::vector<Refusal>& Refusals() {
    // FeetInches_UnlistedFraction is built directly with no choices and no expected box texts. Its
    // 1/3 is not among the listed fractions.
    static const std::vector<Refusal> cases{
        Refused(Metric("Metric_Letters", "abc", kInCm, kEighth, kInchesOnly, "0", "0 Zoll"),
                "ist keine Zahl, kein Bruch und keine gemischte Zahl"),
        Refused(Metric("Metric_ZeroDenominator", "1/0", kInCm, kEighth, kInchesOnly, "0", "0 Zoll"),
                "hat den Nenner 0"),
        Refused(
            Temperature("Temperature_BeyondTheRange", "1e400", kForth, "0", "32 Grad Fahrenheit"),
            "liegt außerhalb des Zahlenbereichs"),
        Refused({{"FeetInches_UnlistedFraction"},
                 kFeetInchesToMetric,
                 {},
                 {{"InputFeet", "1"}, {"InputInches", "0"}, {"InputFraction", "1/3"}},
                 {}},
                "ist keiner der aufgeführten Bruchteile: (ohne), 1/32, 1/16, 3/32 ... 15/16, "
                "31/32"),
        Refused(ToScale("ToScale_RoundsToNothing", "0.01", kInches, kZ, kFeetInchesOut, "", "",
                        "0,01", ""),
                "das Ergebnis wird zu null gerundet"),
        Refused(Weight("Weight_Nothing", "0", "0", kForth, "", "0", "0"),
                "das Ergebnis wird zu null gerundet"),
        Refused(Weight("Weight_BeyondTheRange", "1e308", "0", kForth, "", "1E+308", "0"),
                "das Ergebnis liegt außerhalb des Zahlenbereichs"),
    };
    return cases;
}

}  // namespace german_page_cases
