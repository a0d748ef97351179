/*
 * Builds the single table of scale-speed cases read by the tests of every front end. Measured,
 * Wanted and Table each fill a SpeedCase for one question. They put the seconds or the speed in
 * given, and leave speedUnit empty where the question takes none. Refused takes such a case and
 * swaps its result lines for the expected message. The table is a function-local static returned
 * by reference. Results round to a tenth and drop a trailing .0, as in "128 scale km/h" and "3
 * seconds".
 */
#include "tests/cases/speed_cases.h"

namespace speed_cases {
namespace {

// The one result line gives scale mph and then, in brackets, scale km/h.
SpeedCase Measured(std::string name, std::string distance, std::string unit, std::string scale,
                   std::string seconds, std::string result) {
    return {{std::move(name)},
            Question::Measured,
            std::move(distance),
            std::move(unit),
            std::move(scale),
            std::move(seconds),
            {},
            {std::move(result)},
            {}};
}

// given holds the speed in speedUnit ("mph" or "kmh"). The one result line gives the seconds, with
// "second" singular at exactly 1.
SpeedCase Wanted(std::string name, std::string distance, std::string unit, std::string scale,
                 std::string speed, std::string speedUnit, std::string result) {
    return {{std::move(name)},    Question::Wanted,    std::move(distance),
            std::move(unit),      std::move(scale),    std::move(speed),
            std::move(speedUnit), {std::move(result)}, {}};
}

// Each row holds the lines at 10, 20 ... 100 in the chosen speed unit. A refused row passes no
// lines.
SpeedCase Table(std::string name, std::string distance, std::string unit, std::string scale,
                std::string speedUnit, std::vector<std::string> lines) {
    return {{std::move(name)},    Question::Table,  std::move(distance),
            std::move(unit),      std::move(scale), {},
            std::move(speedUnit), std::move(lines), {}};
}

// Measured and Wanted always put one line, even an empty one when given {}, so the lines are
// cleared to leave a refused case with none. The message quotes the text as typed. A value not
// above 0, or one that is not a number, a fraction or a mixed number, is refused; trailing letters
// count as not a number, as in "3ft".
SpeedCase Refused(SpeedCase asked, std::string problem) {
    asked.lines.clear();
    asked.problem = std::move(problem);
    return asked;
}

}  // namespace

const std::vector<SpeedCase>& Cases() {
    // At 1:76, 11 inches in 2 seconds is 836 scale inches, or 418 in/s, which is exactly 23.75
    // mph; the tie rounds to 23.8. In km/h, 23.75 × 1.609344 = 38.22, shown as 38.2. Scale names
    // are read in any letter case, as "n" shows, and both "HO" and "H0" are accepted.
    static const std::vector<SpeedCase> cases{
        Measured("ThreeFeetInTenPointFourSecondsOO", "3", "ft", "OO", "10.4",
                 "14.9 scale mph (24.1 scale km/h)"),
        // 23.75 mph exactly: the tie goes to the even tenth.
        Measured("ExactTieGoesToEven", "11", "in", "1:76", "2", "23.8 scale mph (38.2 scale km/h)"),
        Measured("Millimetres", "1000", "mm", "HO", "10", "19.5 scale mph (31.4 scale km/h)"),
        Measured("CentimetresEuropeanH0", "100", "cm", "H0", "5",
                 "38.9 scale mph (62.6 scale km/h)"),
        Measured("MetresNameInSmallLetters", "1", "m", "n", "4.5",
                 "79.5 scale mph (128 scale km/h)"),
        Measured("MixedNumberDistance", "3 1/2", "ft", "O", "12",
                 "9.5 scale mph (15.4 scale km/h)"),
        Measured("FractionDistance", "3/4", "ft", "TT", "3", "20.5 scale mph (32.9 scale km/h)"),
        Measured("CustomRatio", "2", "ft", "1:45.5", "7.25", "8.6 scale mph (13.8 scale km/h)"),
        Measured("BritishN", "3", "ft", "N-UK", "20", "15.1 scale mph (24.4 scale km/h)"),
        Measured("GardenScale", "1", "m", "g-22.5", "6", "8.4 scale mph (13.5 scale km/h)"),
        Wanted("SecondsAtMphOO", "3", "ft", "OO", "14.9", "mph", "10.4 seconds"),
        Wanted("SecondsAtKmhOO", "3", "ft", "OO", "24.1", "kmh", "10.4 seconds"),
        Wanted("OneSecondIsSingular", "88", "in", "1:10", "50", "mph", "1 second"),
        Wanted("MillimetresKmh", "500", "mm", "H0", "40", "kmh", "3.9 seconds"),
        Wanted("MetresMphGaugeOne", "2.5", "m", "Gauge-1", "15", "mph", "11.9 seconds"),
        Wanted("CentimetresKmhZ", "48", "cm", "Z", "80", "kmh", "4.8 seconds"),
        Table(
            "ThreeFeetHOMph", "3", "ft", "HO", "mph",
            {"10 scale mph: 17.8 seconds", "20 scale mph: 8.9 seconds", "30 scale mph: 5.9 seconds",
             "40 scale mph: 4.5 seconds", "50 scale mph: 3.6 seconds", "60 scale mph: 3 seconds",
             "70 scale mph: 2.5 seconds", "80 scale mph: 2.2 seconds", "90 scale mph: 2 seconds",
             "100 scale mph: 1.8 seconds"}),
        Table(
            "OneMetreEuropeanOKmh", "1", "m", "O-EU", "kmh",
            {"10 scale km/h: 16.2 seconds", "20 scale km/h: 8.1 seconds",
             "30 scale km/h: 5.4 seconds", "40 scale km/h: 4 seconds", "50 scale km/h: 3.2 seconds",
             "60 scale km/h: 2.7 seconds", "70 scale km/h: 2.3 seconds", "80 scale km/h: 2 seconds",
             "90 scale km/h: 1.8 seconds", "100 scale km/h: 1.6 seconds"}),
        Refused(Measured("ZeroDistance", "0", "ft", "HO", "10", {}),
                "distance \"0\" is not more than 0"),
        Refused(Measured("NegativeDistance", "-3", "ft", "HO", "10", {}),
                "distance \"-3\" is not more than 0"),
        Refused(Measured("JunkDistance", "3ft", "ft", "HO", "10", {}),
                "distance \"3ft\" is not a number, a fraction or a mixed number"),
        Refused(Measured("ZeroSeconds", "3", "ft", "HO", "0", {}), "time \"0\" is not more than 0"),
        Refused(Measured("NegativeSeconds", "3", "ft", "HO", "-1.5", {}),
                "time \"-1.5\" is not more than 0"),
        Refused(Measured("JunkSeconds", "3", "ft", "HO", "ten", {}),
                "time \"ten\" is not a number, a fraction or a mixed number"),
        Refused(Wanted("ZeroSpeed", "3", "ft", "HO", "0", "mph", {}),
                "speed \"0\" is not more than 0"),
        Refused(Wanted("NegativeSpeed", "3", "ft", "HO", "-20", "kmh", {}),
                "speed \"-20\" is not more than 0"),
        Refused(Wanted("JunkSpeed", "3", "ft", "HO", "fast", "mph", {}),
                "speed \"fast\" is not a number, a fraction or a mixed number"),
        Refused(Wanted("ZeroDistanceForSeconds", "0", "m", "HO", "20", "mph", {}),
                "distance \"0\" is not more than 0"),
        Refused(Table("JunkDistanceForTable", "abc", "ft", "HO", "mph", {}),
                "distance \"abc\" is not a number, a fraction or a mixed number"),
        Refused(Measured("SpeedBeyondNumbers", "1E308", "m", "1:1000", "1E-300", {}),
                "the result lies beyond the range of numbers"),
    };
    return cases;
}

}  // namespace speed_cases
