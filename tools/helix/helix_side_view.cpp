#include "tools/helix/helix_side_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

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
constexpr double kLabelSize = 3;

// The helix is drawn within this box; the marks' labels stand beside it.
constexpr double kLeft = 44;
constexpr double kRight = 116;
constexpr double kTop = 28;
constexpr double kBottom = 98;

constexpr double kNearRails = 0.6;
constexpr double kFarRails = 0.2;
constexpr double kNearDeck = 0.3;
constexpr double kFarDeck = 0.1;
constexpr double kThin = 0.15;

constexpr double kMarkGap = 3;     // between the helix and a mark
constexpr double kTickHalf = 1.5;  // of the ticks across a mark's ends

constexpr int kSegmentsPerTurn = 48;
constexpr double kTurnsWithoutTotal = 2;
constexpr double kMostTurns = 20;

// The marks are taken a quarter turn in from either side, up to the turn
// above: heights up to 1.75 rises must be in the box.
constexpr double kMarkedRises = 2;

// The text's size, made smaller where it would not fit the width.
double SizeWithin(const std::string& text, double size, double width) {
    return std::min(size, width / TextWidth(text, 1));
}

void Label(Figure& figure, double x, double y, TextAnchor anchor, double size, double width,
           std::string text) {
    figure.texts.push_back({x, y, SizeWithin(text, size, width), anchor, false, std::move(text)});
}

// The count of turns as the texts write it, to 0.01.
double TurnsWritten(double turns) {
    return RoundToDecimals(turns, 2);
}

std::string TurnsText(double turns) {
    return WithDecimalMark(NumberText(TurnsWritten(turns)));
}

std::string TitleOf(const Helix& helix) {
    const std::string radius = LengthText(helix.radius, helix.unit);
    const std::string rise = LengthText(helix.risePerTurn, helix.unit);
    if (helix.turns == 0) {
        return Fill(Translate("Helix of radius {radius}, rising {rise} per turn"),
                    {{"radius", radius}, {"rise", rise}});
    }
    return Fill(TranslatePlural("Helix of {turns} turn of radius {radius}, rising {rise} per turn",
                                "Helix of {turns} turns of radius {radius}, rising {rise} per turn",
                                PluralCount(TurnsWritten(helix.turns))),
                {{"turns", TurnsText(helix.turns)}, {"radius", radius}, {"rise", rise}});
}

// Where the helix lies on the sheet: x from an angle around it (0 nearest
// the viewer), y from a height above the rails where it starts.
class SideView {
  public:
    SideView(const Helix& helix, double turns) : helix_(helix) {
        const double high = std::max(turns, kMarkedRises) * helix.risePerTurn;
        low_ = -helix.thickness;
        scale_ = std::min((kRight - kLeft) / (2 * helix.radius), (kBottom - kTop) / (high - low_));
        // A helix wider than it is tall stands in the middle of the box.
        base_ = kBottom - ((kBottom - kTop) - (high - low_) * scale_) / 2;
    }

    double centre() const { return (kLeft + kRight) / 2; }
    double x(double angle) const { return centre() + helix_.radius * std::sin(angle) * scale_; }
    double y(double height) const { return base_ - (height - low_) * scale_; }
    double height(double angle) const {
        return helix_.risePerTurn * angle / (2 * std::numbers::pi);
    }
    double left() const { return centre() - helix_.radius * scale_; }
    double right() const { return centre() + helix_.radius * scale_; }
    double bottom() const { return y(low_); }

  private:
    const Helix& helix_;
    double low_ = 0;
    double scale_ = 0;
    double base_ = kBottom;
};

void DrawTurns(Figure& figure, const Helix& helix, const SideView& view, double turns) {
    const int segments = static_cast<int>(std::ceil(turns * kSegmentsPerTurn));
    const double step = turns * 2 * std::numbers::pi / segments;
    for (int segment = 0; segment < segments; ++segment) {
        const double from = segment * step;
        const double to = from + step;
        const bool near = std::cos(from + step / 2) > 0;
        figure.lines.push_back({view.x(from), view.y(view.height(from)), view.x(to),
                                view.y(view.height(to)), near ? kNearRails : kFarRails});
        if (helix.thickness > 0) {
            const double under = helix.thickness;
            figure.lines.push_back({view.x(from), view.y(view.height(from) - under), view.x(to),
                                    view.y(view.height(to) - under), near ? kNearDeck : kFarDeck});
        }
    }
}

// A vertical mark at x from one height to another, with ticks across its ends.
void Mark(Figure& figure, double x, double fromY, double toY) {
    figure.lines.push_back({x, fromY, x, toY, kThin});
    for (const double y : {fromY, toY}) {
        figure.lines.push_back({x - kTickHalf, y, x + kTickHalf, y, kThin});
    }
}

// The rise per turn on the left, a quarter turn before the far side.
void MarkRise(Figure& figure, const Helix& helix, const SideView& view) {
    const double rails = view.height(1.5 * std::numbers::pi);
    const double x = view.left() - kMarkGap;
    const double from = view.y(rails);
    const double to = view.y(rails + helix.risePerTurn);
    Mark(figure, x, from, to);
    Label(figure, x - kMarkGap, (from + to) / 2 + kLabelSize / 3, TextAnchor::End, kLabelSize,
          x - kMarkGap - kMargin,
          Fill(Translate("rise {length} per turn"),
               {{"length", LengthText(helix.risePerTurn, helix.unit)}}));
}

// The clearance and the deck on the right, where the turn above passes over.
void MarkClearance(Figure& figure, const Helix& helix, const SideView& view) {
    const double rails = view.height(0.5 * std::numbers::pi);
    const double x = view.right() + kMarkGap;
    const double railsY = view.y(rails);
    const double underY = view.y(rails + helix.clearance);
    const double aboveY = view.y(rails + helix.risePerTurn);
    Mark(figure, x, railsY, underY);
    Mark(figure, x, underY, aboveY);
    std::string clearance = Fill(Translate("clearance {length}"),
                                 {{"length", LengthText(helix.clearance, helix.unit)}});
    std::string deck = Fill(Translate("deck and track {length}"),
                            {{"length", LengthText(helix.thickness, helix.unit)}});
    // Both labels in one size, the deck's kept clear of the clearance's.
    const double width = kSheetWidth - kMargin - x - kMarkGap;
    const double size =
        std::min(SizeWithin(clearance, kLabelSize, width), SizeWithin(deck, kLabelSize, width));
    const double clearanceBaseline = (railsY + underY) / 2 + size / 3;
    Label(figure, x + kMarkGap, clearanceBaseline, TextAnchor::Start, size, width,
          std::move(clearance));
    Label(figure, x + kMarkGap,
          std::min((underY + aboveY) / 2 + size / 3, clearanceBaseline - size * 1.2),
          TextAnchor::Start, size, width, std::move(deck));
}

// The radius below the helix, from its centre to its right side.
void MarkRadius(Figure& figure, const Helix& helix, const SideView& view) {
    const double y = view.bottom() + kMarkGap * 2;
    figure.lines.push_back({view.centre(), y, view.right(), y, kThin});
    for (const double x : {view.centre(), view.right()}) {
        figure.lines.push_back({x, y - kTickHalf, x, y + kTickHalf, kThin});
    }
    Label(figure, view.centre(), y + kMarkGap + kLabelSize, TextAnchor::Start, kLabelSize,
          kSheetWidth - kMargin - view.centre(),
          Fill(Translate("radius {length}"), {{"length", LengthText(helix.radius, helix.unit)}}));
}

}  // namespace

Figure DrawHelixSideView(const Helix& helix) {
    const double turns = helix.turns == 0 ? kTurnsWithoutTotal : std::min(helix.turns, kMostTurns);
    Figure figure{kSheetWidth, kSheetHeight, TitleOf(helix), {}, {}, {}};
    const double textWidth = kSheetWidth - 2 * kMargin;
    Label(figure, kMargin, kTitleBaseline, TextAnchor::Start, kTitleSize, textWidth, figure.title);
    Label(figure, kMargin, kNoteBaseline, TextAnchor::Start, kNoteSize, textWidth,
          helix.turns > kMostTurns
              ? Fill(TranslatePlural(
                         "Seen from the side, to scale: the first {drawn} of {turns} turn",
                         "Seen from the side, to scale: the first {drawn} of {turns} "
                         "turns",
                         PluralCount(TurnsWritten(helix.turns))),
                     {{"drawn", TurnsText(turns)}, {"turns", TurnsText(helix.turns)}})
              : std::string(Translate("Seen from the side, to scale")));

    const SideView view(helix, turns);
    figure.lines.push_back({view.centre(), view.bottom(), view.centre(),
                            view.y(view.height(turns * 2 * std::numbers::pi)), kThin});
    DrawTurns(figure, helix, view, turns);
    MarkRise(figure, helix, view);
    if (helix.clearance > 0) {
        MarkClearance(figure, helix, view);
    }
    MarkRadius(figure, helix, view);
    return figure;
}
