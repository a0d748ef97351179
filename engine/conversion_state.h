#pragma once

#include <cstdint>

// The converter's one working record: the option choices that the window
// carries from one event to the next. Option clicks store the clicked Index
// here, page entry puts the choices back to their start values, and each
// Convert reads the choices of its page. Everything a conversion works out
// on the way is handed from routine to routine as values (see the engine
// routines' headers), so nothing of one conversion is left for the next.
// The program owns exactly one; every test makes a fresh one of its own.
//
// Field names follow the converter's own vocabulary, so they are capitalised.
struct Globals {
    using Choice = std::int16_t;

    Choice ConvertFromChoice = 0;       // metric unit of the first page: 0 m, 1 cm, 2 mm
    Choice ConvertToChoice = 0;         // inch precision: 0 1/2 .. 4 1/32
    Choice FeetInchesChoice = 0;        // 0 feet + inches, 1 inches only
    Choice ConvertTo2Choice = 0;        // metric unit of the second page: 0 m, 1 cm, 2 mm
    Choice RoundSelectChoice = 0;       // 0 whole number, 1 two places, 2 four places
    Choice ToScaleChoice = 0;           // scale index of "1:1 to Model RR Scale"
    Choice FromScaleChoice = 0;         // scale index of "Model RR Scale to 1:1"
    Choice ConvertFromScaleChoice = 0;  // source scale index of "Scale to Another Scale"
    Choice ConvertToScaleChoice = 0;    // target scale index of "Scale to Another Scale"
    Choice InUnitsChoice = 0;           // input unit of the three scale pages: 0 mi .. 5 mm
    Choice OutUnitsChoice = 0;          // result grouping of the first two scale pages: 0 .. 5
    Choice FromCorFChoice = 0;          // 0 Celsius to Fahrenheit, 1 the reverse
    Choice MassChoice = 0;              // 0 pounds/ounces to kg/g, 1 the reverse
};

using Choice = Globals::Choice;
