/*
 * Lays out one tool window as ControlSpec rows placed in grid cells, for Qt's layouts to size.
 * Builder walks the description in a fixed order: question picker, fields with labels, units and
 * scale meaning lines, groups of options, buttons, result, Close, figure. It advances row_ as it
 * goes. Derived names are kept in a deque owned by ToolWindowRows, because the rows hold views
 * into them. The constructor then points the window spec at the finished rows.
 */
#include "forms/tool_window_rows.h"

#include <algorithm>
#include <deque>

#include "forms/layout_rows.h"

namespace {

using namespace forms::rows;
using forms::Cell;
using forms::ControlSpec;

// Columns of the window's grid: a field's label, the field, what stands
// beside it; to the right of them all the figure, or, where there is none,
// the groups of options.
constexpr int kLabelColumn = 0;
constexpr int kFieldColumn = 1;
constexpr int kBesideColumn = 2;
constexpr int kFormColumns = 3;
// The side column starts just right of the three form columns, so it shares the value of
// kFormColumns.
constexpr int kSideColumn = 3;

// A group of this many options or fewer stands in one row.
constexpr std::size_t kMostOptionsInARow = 3;

// The frame that holds the groups of options in the side column when the tool draws no figure.
constexpr std::string_view kGroupsFrame = "fraChoices";

// Least sizes, in twips.
constexpr int kBoxWidth = 1500;
constexpr int kMeaningWidth = 4380;
constexpr int kMeaningHeight = 705;
constexpr int kResultHeight = 2430;
constexpr int kButtonWidth = 1500;
constexpr forms::Rect kPaperFigure{0, 0, 9180, 8760};
constexpr forms::Rect kFigure{0, 0, 6000, 4500};

// Only the least size goes in rect; the cell gives the place, so left and top stay 0, and a 0 size
// means the contents decide.
ControlSpec Placed(ControlSpec row, Cell cell, int width = 0, int height = 0) {
    row.cell = cell;
    row.rect = {0, 0, width, height};
    return row;
}

ControlSpec ToolButton(std::string_view name, std::string_view caption, std::string_view tip) {
    // Index -1 makes a single control, not an array member, and no container puts it in the
    // window's grid.
    return Button(name, -1, {}, caption, {}, tip);
}

// The rows of one window; the names it makes are kept in `names`, whose
// entries stay where they are.
class Builder {
  public:
    Builder(const ToolDescription& tool, std::deque<std::string>& names,
            std::vector<ControlSpec>& rows)
        : tool_(tool), names_(names), rows_(rows) {}

    void build() {
        if (tool_.questions.size() > 1) {
            addQuestions();
        }
        for (const ToolField& field : tool_.fields) {
            addField(field);
        }
        // Without a figure the groups stand beside the fields, so that a tool
        // of many groups keeps a window that a screen holds.
        const bool groupsBeside = tool_.figure == nullptr && HasGroups();
        // With a figure, or with no group besides units, the groups go under the fields across the
        // form columns, advancing row_.
        if (!groupsBeside) {
            addGroups({}, row_);
        }
        addButtons();
        if (!tool_.result.empty()) {
            addResult();
        }
        if (groupsBeside) {
            // The groups frame starts at row 0 of the side column and spans row_ rows. After four
            // field rows and a button row, row_ is 5, so the frame spans rows 0 to 4.
            rows_.push_back(Placed(PlainFrame(kGroupsFrame, {}, {}), {0, kSideColumn, row_, 1}));
            // Rows inside the frame count from 0 in the frame's own grid, so a separate counter is
            // used and row_ is left alone.
            int groupRow = 0;
            addGroups(kGroupsFrame, groupRow);
        }
        ControlSpec close =
            Placed(ToolButton(kCloseButton, N_("Close"), N_("Closes this window")),
                   {row_, groupsBeside ? kSideColumn : kBesideColumn}, kButtonWidth);
        close.cancelButton = true;
        close.align = forms::Align::Right;
        rows_.push_back(close);
        // Advancing here makes the figure area's row span cover the Close row too.
        ++row_;
        if (tool_.figure != nullptr) {
            // The figure area spans every row from the top of the side column.
            rows_.push_back(Placed(PlainFrame(kFigureArea, {}, {}), {0, kSideColumn, row_, 1},
                                   Size(tool_.figure).width, Size(tool_.figure).height));
        }
    }

  private:
    static forms::Rect Size(const ToolFigure* figure) {
        // A figure drawn to paper size gets the larger least size: 9180 by 8760 twips, against
        // 6000 by 4500.
        return figure->paper ? kPaperFigure : kFigure;
    }

    bool IsUnits(const ToolChoice& choice) const {
        // A choice that some field names as its units is drawn beside that field, not among the
        // groups.
        return std::any_of(
            tool_.fields.begin(), tool_.fields.end(),
            [&choice](const ToolField& field) { return field.units == choice.control; });
    }

    // Appending to a deque keeps earlier elements where they are, so views handed out before stay
    // valid.
    std::string_view keep(std::string name) { return names_.emplace_back(std::move(name)); }

    void addQuestions() {
        const std::string_view frame = keep(FrameOf(kQuestionChoice));
        // The question frame takes its own row across the three form columns. Its options stand
        // one per row in the frame's grid, and the first is selected.
        rows_.push_back(
            Placed(Frame(frame, {}, kQuestionLegend, {}), {row_++, 0, 1, kFormColumns}));
        // Each option's Index is the question's position, the same number ToolForm::question
        // holds.
        for (std::size_t question = 0; question < tool_.questions.size(); ++question) {
            rows_.push_back(Placed(Option(kQuestionChoice, static_cast<int>(question), frame,
                                          tool_.questions[question].caption, {}, question == 0),
                                   {static_cast<int>(question), 0}));
        }
    }

    void addField(const ToolField& field) {
        // The label names the field's control. Its own accessible name is left empty, and it is
        // kept to one line.
        ControlSpec label = Naming(Label(keep(LabelOf(field)), {}, field.label, {}), field.control);
        label.accessibleName = {};
        label.wordWrap = false;
        rows_.push_back(Placed(label, {row_, kLabelColumn}));
        // Scale fields get a combo box, since a scale may be picked from the named scales or
        // typed.
        ControlSpec box = field.kind == FieldKind::Scale
                              ? ComboBox(field.control, {}, {}, field.spoken)
                              : InputBox(field.control, {}, {}, field.spoken);
        box.tooltip = field.help;
        rows_.push_back(Placed(box, {row_, kFieldColumn}, kBoxWidth));
        // Units that name no choice put nothing beside the field.
        if (const ToolChoice* units = FindChoice(tool_, field.units)) {
            addUnits(*units);
        }
        // The row is advanced only after the units, so they share the field's row.
        ++row_;
        if (field.kind == FieldKind::Scale) {
            // The meaning line sits on the row under a scale field, spanning from the field column
            // to the form's right edge.
            rows_.push_back(Placed(Label(keep(MeaningOf(field)), {}, {}, {}),
                                   {row_++, kFieldColumn, 1, kFormColumns - kFieldColumn},
                                   kMeaningWidth, kMeaningHeight));
        }
    }

    // The options of a field's unit, side by side beside it.
    void addUnits(const ToolChoice& units) {
        const std::string_view frame = keep(FrameOf(units.control));
        rows_.push_back(Placed(PlainFrame(frame, {}, {}), {row_, kBesideColumn}));
        addOptions(units, frame, true);
    }

    bool HasGroups() const {
        return std::any_of(tool_.choices.begin(), tool_.choices.end(),
                           [this](const ToolChoice& choice) { return !IsUnits(choice); });
    }

    // The groups of options that are no field's units, one under another in
    // `container`, from `row` on.
    void addGroups(std::string_view container, int& row) {
        const int columns = container.empty() ? kFormColumns : 1;
        for (const ToolChoice& choice : tool_.choices) {
            if (!IsUnits(choice)) {
                const std::string_view frame = keep(FrameOf(choice.control));
                rows_.push_back(
                    Placed(Frame(frame, container, choice.legend, {}), {row++, 0, 1, columns}));
                // A group of three captions stands in one row; a group of four stands one option
                // per row.
                addOptions(choice, frame, choice.captions.size() <= kMostOptionsInARow);
            }
        }
    }

    void addOptions(const ToolChoice& choice, std::string_view frame, bool sideBySide) {
        for (int index = 0; index < static_cast<int>(choice.captions.size()); ++index) {
            // Side by side means row 0 with the column equal to the Index; otherwise column 0 with
            // the row equal to the Index.
            const Cell cell = sideBySide ? Cell{0, index} : Cell{index, 0};
            rows_.push_back(Placed(Option(choice.control, index, frame, choice.captions[index], {},
                                          index == choice.start),
                                   cell));
        }
    }

    void addButtons() {
        int column = 0;
        if (tool_.answering == Answering::OnRequest) {
            ControlSpec compute =
                ToolButton(kComputeButton, N_("&Compute"), N_("Works out the answer"));
            // Only tools that answer on request get Compute, and Enter anywhere in the window
            // clicks it.
            compute.defaultButton = true;
            rows_.push_back(Placed(compute, {row_, column++}, kButtonWidth));
        }
        if (tool_.figure != nullptr) {
            const bool paper = tool_.figure->paper;
            rows_.push_back(Placed(ToolButton(kSaveButton, N_("&Save As..."),
                                              paper ? N_("Saves the sheet as a PDF or SVG file")
                                                    : N_("Saves the drawing as an SVG file")),
                                   {row_, column++}, kButtonWidth));
            // Print is offered only for figures drawn to paper size.
            if (paper) {
                rows_.push_back(Placed(ToolButton(kPrintButton, N_("P&rint..."),
                                                  N_("Prints the sheet at its true size")),
                                       {row_, column++}, kButtonWidth));
            }
        }
        // A row is used only if a button was placed. A tool that answers as typed and has no
        // figure gets no button row.
        row_ += column > 0 ? 1 : 0;
    }

    void addResult() {
        rows_.push_back(Placed(Naming(Label("lblResult", {}, kResultLabel, {}), kResultBox),
                               {row_++, 0, 1, kFormColumns}));
        // The result area spans the form width, with a least height of 2430 twips.
        rows_.push_back(Placed(TextArea(kResultBox, {}, {}, tool_.result),
                               {row_++, 0, 1, kFormColumns}, 0, kResultHeight));
    }

    const ToolDescription& tool_;
    std::deque<std::string>& names_;
    std::vector<ControlSpec>& rows_;
    int row_ = 0;
};

}  // namespace

ToolWindowRows::ToolWindowRows(const ToolDescription& tool) {
    // The builder fills names_ and rows_ before the spec is pointed at them.
    Builder(tool, names_, rows_).build();
    spec_.name = tool.window;
    spec_.caption = tool.caption;
    // The spec's span views rows_, so rows_ must not change after this.
    spec_.controls = rows_;
    spec_.arranged = true;
}
