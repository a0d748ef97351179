/*
 * Turns the speed and rule window layouts into one JSON text for the browser page. ControlsJson
 * walks each window's controls in order and picks one JSON shape per kind. NamingLabel pairs each
 * box, combo box, result area and borderless frame with the label that names it. Paired labels are
 * left out as notes, and option buttons appear only inside their frame's group.
 */
#include "web/core/tool_forms.h"

#include <algorithm>
#include <string_view>

#include "engine/named_scales.h"
#include "tool_windows/rule_layout.h"
#include "tool_windows/speed_layout.h"
#include "tools/speed/speed_question.h"
#include "web/core/json_text.h"
#include "web/core/page_layout.h"

namespace {

using forms::ControlSpec;
using forms::Kind;
using forms::WindowSpec;

// Twips between a label and the control below it that it names.
constexpr int kLabelAboveGap = 300;

// A frame is a group of options when at least one option row names it as its container; otherwise
// ControlsJson shows it as a sheet.
bool HoldsOptions(const WindowSpec& window, const ControlSpec& frame) {
    return std::any_of(window.controls.begin(), window.controls.end(),
                       [&frame](const ControlSpec& row) {
                           return row.kind == Kind::Option && row.container == frame.name;
                       });
}

// The label that names a control: the one on its left in the same row, else
// the one right above it.
const ControlSpec* NamingLabel(const WindowSpec& window, const ControlSpec& control) {
    const forms::Rect& at = control.rect;
    const ControlSpec* above = nullptr;
    for (const ControlSpec& row : window.controls) {
        if (row.kind != Kind::Label || row.caption.empty() || row.container != control.container) {
            continue;
        }
        const forms::Rect& label = row.rect;
        // A label on the left must end at or before the control's left edge, however far away,
        // with its vertical middle inside the control's height. A label at top 100, height 240 has
        // middle 220, inside a control spanning 120 to 405. The first such label returns at once,
        // even over an above label already found.
        const int middle = label.top + label.height / 2;
        if (label.left + label.width <= at.left && middle >= at.top &&
            middle <= at.top + at.height) {
            return &row;
        }
        // A label above must share the control's left edge exactly and end 0 to 300 twips over its
        // top; ending at 240 over a control at 480 gives gap 240, which qualifies, and the last
        // such label is kept.
        const int gap = at.top - (label.top + label.height);
        if (label.left == at.left && gap >= 0 && gap <= kLabelAboveGap) {
            above = &row;
        }
    }
    return above;
}

// A label that names a box, combo box, result area or borderless frame is not shown as a note,
// since its caption already appears as that control's label or legend.
bool NamesAControl(const WindowSpec& window, const ControlSpec& label) {
    return std::any_of(
        window.controls.begin(), window.controls.end(), [&window, &label](const ControlSpec& row) {
            const bool named = row.kind == Kind::TextBox || row.kind == Kind::ComboBox ||
                               row.kind == Kind::TextArea ||
                               (row.kind == Kind::Frame && !row.bordered);
            return named && NamingLabel(window, row) == &label;
        });
}

std::string LabelText(const WindowSpec& window, const ControlSpec& control) {
    const ControlSpec* label = NamingLabel(window, control);
    return label != nullptr ? ShownCaption(label->caption) : SpokenName(control);
}

std::string GroupJson(const WindowSpec& window, const ControlSpec& frame) {
    JsonList options = JsonArray();
    int selected = 0;
    for (const ControlSpec& row : window.controls) {
        if (row.kind == Kind::Option && row.container == frame.name) {
            options.add(JsonObject()
                            .number("index", row.index)
                            .text("caption", ShownCaption(row.caption))
                            .text("spoken", SpokenName(row))
                            .done());
            // The selected Index is that of the last option marked selected, or 0 when none is.
            selected = row.selected ? row.index : selected;
        }
    }
    // The array is the name of the first control listed inside the frame; ControlsJson calls this
    // only for frames HoldsOptions accepts, so such a control exists.
    const auto first =
        std::find_if(window.controls.begin(), window.controls.end(),
                     [&frame](const ControlSpec& row) { return row.container == frame.name; });
    // A bordered frame's legend is its own caption; a borderless frame takes the text of the label
    // that names it.
    return JsonObject()
        .text("kind", "group")
        .text("array", first->name)
        .text("legend", frame.bordered ? ShownCaption(frame.caption) : LabelText(window, frame))
        .add("options", options.done())
        .number("selected", selected)
        .done();
}

std::string NamedControlJson(const WindowSpec& window, const ControlSpec& row,
                             std::string_view kind) {
    return JsonObject()
        .text("kind", kind)
        .text("control", row.name)
        .text("label", LabelText(window, row))
        .text("spoken", SpokenName(row))
        .done();
}

std::string ScaleJson(const WindowSpec& window, const ControlSpec& row) {
    JsonList choices = JsonArray();
    // The choices are every named scale in the order NamedScales gives, with kFirstScaleChoice
    // sent alongside as first.
    for (const NamedScale& scale : NamedScales()) {
        choices.add(JsonString(scale.name));
    }
    return JsonObject()
        .text("kind", "scale")
        .text("control", row.name)
        .text("label", LabelText(window, row))
        .text("spoken", SpokenName(row))
        .add("choices", choices.done())
        .text("first", kFirstScaleChoice)
        .done();
}

// The controls of a tool's form; options come with their frame, and the
// button that closes the window has no place in a page.
std::string ControlsJson(const WindowSpec& window) {
    JsonList controls = JsonArray();
    for (const ControlSpec& row : window.controls) {
        switch (row.kind) {
            case Kind::Frame:
                controls.add(
                    HoldsOptions(window, row)
                        ? GroupJson(window, row)
                        : JsonObject().text("kind", "sheet").text("control", row.name).done());
                break;
            case Kind::Label:
                if (!NamesAControl(window, row)) {
                    controls.add(JsonObject()
                                     .text("kind", "note")
                                     .text("control", row.name)
                                     .text("text", ShownCaption(row.caption))
                                     .done());
                }
                break;
            case Kind::TextBox:
                controls.add(NamedControlJson(window, row, "box"));
                break;
            case Kind::TextArea:
                controls.add(NamedControlJson(window, row, "result"));
                break;
            case Kind::ComboBox:
                controls.add(ScaleJson(window, row));
                break;
            case Kind::Button:
                // The cancel button is left out; the tip is the raw tooltip while the caption goes
                // through ShownCaption.
                if (!row.cancelButton) {
                    controls.add(JsonObject()
                                     .text("kind", "button")
                                     .text("control", row.name)
                                     .text("caption", ShownCaption(row.caption))
                                     .text("tip", row.tooltip)
                                     .done());
                }
                break;
            // Option rows fall here and appear only inside their frame's group, as do any kinds
            // not listed above.
            default:
                break;
        }
    }
    return controls.done();
}

std::string QuestionsJson() {
    JsonList reads = JsonArray();
    // The lists in reads follow this order: Measured, then Wanted, then Table.
    for (const SpeedQuestion question :
         {SpeedQuestion::Measured, SpeedQuestion::Wanted, SpeedQuestion::Table}) {
        const SpeedQuestionReads asked = ReadsOf(question);
        JsonList controls = JsonArray();
        // Every question reads the distance; seconds, speed and the speed unit are added only when
        // ReadsOf says that question reads them.
        controls.add(JsonString("txtDistance"));
        if (asked.seconds) {
            controls.add(JsonString("txtSeconds"));
        }
        if (asked.speed) {
            controls.add(JsonString("txtSpeed"));
        }
        if (asked.speedUnit) {
            controls.add(JsonString("optSpeedUnit"));
        }
        reads.add(controls.done());
    }
    return JsonObject().text("array", "optQuestion").add("reads", reads.done()).done();
}

std::string ToolJson(std::string_view tool, const WindowSpec& window) {
    JsonList json = JsonObject();
    json.text("tool", tool).text("caption", window.caption).add("controls", ControlsJson(window));
    // Only the speed tool carries questions; the rule tool's JSON has just tool, caption and
    // controls.
    if (tool == "speed") {
        json.add("questions", QuestionsJson());
    }
    return json.done();
}

}  // namespace

std::string ToolsJson() {
    return JsonObject()
        .add("tools", JsonArray()
                          .add(ToolJson("speed", tool_windows::SpeedLayout()))
                          .add(ToolJson("rule", tool_windows::RuleLayout()))
                          .done())
        .done();
}
