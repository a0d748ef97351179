#pragma once

#include <cstdint>
#include <string>

// The converter's one working record. Option clicks store their choices here,
// every Convert action keeps its input and intermediate values here, and the
// engine routines below read and write these fields directly. The program owns
// exactly one; every test makes a fresh one of its own.
//
// Field names follow the converter's own vocabulary, so they are capitalised.
struct Globals {
    using Choice = std::int16_t;

    // Option choices: the Index of the selected option of each group.
    Choice ConvertFromChoice = 0;       // metric unit of the first page: 0 m, 1 cm, 2 mm
    Choice ConvertToChoice = 0;         // inch precision: 0 1/2 .. 4 1/32
    Choice FeetInchesChoice = 0;        // 0 feet + inches, 1 inches only
    Choice ConvertTo2Choice = 0;        // metric unit of the second page: 0 m, 1 cm, 2 mm
    Choice RoundSelectChoice = 0;       // 0 whole number, 1 two places, 2 four places
    Choice ToScaleChoice = 0;           // scale index of "1:1 to Model RR Scale"
    Choice FromScaleChoice = 0;         // scale index of "Model RR Scale to 1:1"
    Choice ConvertFromScaleChoice = 0;  // source scale index of "Scale to Another Scale"
    Choice ConvertToScaleChoice = 0;    // target scale index of "Scale to Another Scale"
    Choice InUnitsChoice = 0;           // input unit of the scale pages: 0 mi .. 5 mm
    Choice OutUnitsChoice = 0;          // result grouping of the scale pages: 0 .. 5
    Choice FromCorFChoice = 0;          // 0 Celsius to Fahrenheit, 1 the reverse
    Choice MassChoice = 0;              // 0 pounds/ounces to kg/g, 1 the reverse

    // Input, factors and scale.
    std::string InputText;  // working copy of a typed box
    double Factor = 0;      // metric units per inch, or a scale ratio R of 1:R
    Choice ScaleIndex = 0;  // the scale index handed to LookUpScaleRatio
    double Numerator = 0;
    double Denominator = 0;
    double InchesPerUnit = 0;
    double ScaledInches = 0;
    double TotalInches = 0;

    // Inch rounding and the first page's result.
    double InchValue = 0;
    double InchCount = 0;
    double InchFraction = 0;
    std::string FractionText;

    // Breakdown of a length and its words.
    double WholeMiles = 0;
    double WholeFeet = 0;
    double WholeInches = 0;
    double MileFraction = 0;
    double FootFraction = 0;
    double WholeMeters = 0;
    double MeterFraction = 0;
    double WholeCentimeters = 0;
    double CentimeterFraction = 0;
    double Millimeters = 0;
    std::string MileWord;
    std::string FootWord;
    std::string InchWord;
    std::string MeterWord;
    std::string CentimeterWord;
    std::string MillimeterWord;

    // Weight page.
    double WholePounds = 0;
    double PoundFraction = 0;
    double Ounces = 0;
    double WholeKilograms = 0;
    double KilogramFraction = 0;
    double Grams = 0;

    // Rewrites a mixed number such as "3 1/2" in InputText as a plain
    // number text ("3.5"); a text without "/" is left as it is. "-3 1/2" is
    // -3.5, and a fraction alone ("3/4") has a whole part of 0.
    void ParseMixedNumber();

    // Rounds InchFraction to the ladder of the given precision (0 = 1/2 inch
    // .. 4 = 1/32 inch) into FractionText, carrying a full inch into InchCount.
    // A precision outside 0 .. 4 uses the nearest of them.
    void RoundToChosenFraction(Choice precision);

    // Rounds InchFraction to 1/32 inch, carrying a full inch into InchCount and
    // twelve inches into WholeFeet.
    void RoundToThirtySeconds();

    // Stores the ratio of scale index 0 .. 10 in Factor; any other index,
    // the custom scale 11 included, leaves Factor alone.
    void LookUpScaleRatio(const Choice& scaleIndex);

    // Stores the inches in one unit of InUnitsChoice in InchesPerUnit.
    void LookUpInchesPerUnit();

    // Splits TotalInches (with WholeMiles already set) into feet, inches and
    // an inch fraction, and independently into metres, centimetres and
    // millimetres.
    void BreakDownLength();

    // Folds the larger units into the smaller ones by OutUnitsChoice.
    void RegroupForOutput();

    // Singular or plural words for the counts of the breakdown.
    void ChooseImperialWords();
    void ChooseMetricWords();
};
