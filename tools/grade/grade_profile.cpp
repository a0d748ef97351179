#include "tools/grade/grade_profile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"
#include "tools/shared/plural_count.h"
#include "tools/shared/track_values.h"

namespace {

constexpr double kSheetWidth = 160;
constexpr double kSheetHeight = 120;
constexpr double kMargin = 8;

constexpr double kTitleSize = 4.5;
constexpr double kTitleBaseline = 14;
constexpr double kNoteSize = 3;
constexpr double kNoteBaseline = 21;
constexpr double kLabelSize = 3.5;
constexpr double kLabelGap = 3;

// The climb is drawn within this box; the rise's label stands to its right.
constexpr double kLeft = 12;
constexpr double kRunWidth = 100;
constexpr double kTop = 34;
constexpr double kBottom = 96;
constexpr double kMostHeight = kBottom - kTop;

constexpr double kTrackWidth = 1;
constexpr double kThinWidth = 0.25;

// The heights of a gentle grade are drawn larger by the largest of these that
// keeps them in the box.
constexpr std::array<double, 10> kExaggerations{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

// The text's size, made smaller where it would not fit the width.
double SizeWithin(const std::string& text, double size, double width) {
    return std::min(size, width / TextWidth(text, 1));
}

void Label(Figure& figure, double x, double y, double size, double width, std::string text) {
    figure.texts.push_back(
        {x, y, SizeWithin(text, size, width), TextAnchor::Start, false, std::move(text)});
}

std::string TitleOf(const ClimbAnswer& climb) {
    if (climb.rise == 0) {
        return std::string(Translate("Profile of level track"));
    }
    // The grade without its sign, which the words say; an answered climb's
    // grade always has its text.
    const std::string grade =
        SlopeText({std::fabs(climb.grade.rise), climb.grade.run}).value_or(std::string());
    return Fill(climb.rise > 0 ? Translate("Profile of a climb of {grade}")
                               : Translate("Profile of a descent of {grade}"),
                {{"grade", grade}});
}

// Millimetres on the sheet for one unit of run, and the factor heights are
// drawn larger by.
struct Drawing {
    double scale = 0;
    double exaggeration = 1;
};

Drawing DrawingOf(double rise, double run) {
    const double scale = kRunWidth / run;
    const double height = rise * scale;
    if (height > kMostHeight) {
        return {kMostHeight / rise, 1};
    }
    if (height == 0) {
        return {scale, 1};
    }
    const auto fits =
        std::find_if(kExaggerations.rbegin(), kExaggerations.rend(),
                     [height](double times) { return height * times <= kMostHeight; });
    return {scale, *fits};
}

}  // namespace

std::optional<Figure> DrawProfile(const ClimbAnswer& climb) {
    if (!(climb.run > 0)) {
        return std::nullopt;
    }
    const double rise = std::fabs(climb.rise);
    const Drawing drawing = DrawingOf(rise, climb.run);
    const double right = kLeft + climb.run * drawing.scale;
    const double height = rise * drawing.scale * drawing.exaggeration;
    // A climb starts at the bottom of the box, a descent as high above it as it falls.
    const double start = climb.rise < 0 ? kBottom - height : kBottom;
    const double end = climb.rise < 0 ? kBottom : kBottom - height;

    Figure figure{kSheetWidth, kSheetHeight, TitleOf(climb), {}, {}, {}};
    const double textWidth = kSheetWidth - 2 * kMargin;
    Label(figure, kMargin, kTitleBaseline, kTitleSize, textWidth, figure.title);
    Label(figure, kMargin, kNoteBaseline, kNoteSize, textWidth,
          drawing.exaggeration == 1
              ? std::string(Translate("Drawn to scale"))
              : Fill(TranslatePlural("Heights exaggerated {times} time",
                                     "Heights exaggerated {times} times",
                                     PluralCount(drawing.exaggeration)),
                     {{"times", WithDecimalMark(NumberText(drawing.exaggeration))}}));

    figure.lines.push_back({kLeft, start, right, start, kThinWidth});
    figure.lines.push_back({kLeft, start, right, end, kTrackWidth});
    Label(figure, kLeft, std::max(start, end) + kLabelGap + kLabelSize, kLabelSize,
          kSheetWidth - kMargin - kLeft,
          Fill(Translate("run {length}"), {{"length", LengthText(climb.run, climb.unit)}}));
    if (height > 0) {
        figure.lines.push_back({right, start, right, end, kThinWidth});
        const std::string length = LengthText(rise, climb.unit);
        Label(figure, right + kLabelGap, (start + end) / 2 + kLabelSize / 3, kLabelSize,
              kSheetWidth - kMargin - right - kLabelGap,
              Fill(climb.rise > 0 ? Translate("rise {length}") : Translate("fall {length}"),
                   {{"length", length}}));
    }
    return figure;
}
