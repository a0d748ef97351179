/*
 * Builds an SVG document as one string from a Figure. Width and height go out in millimetres, and
 * the viewBox uses the same numbers, so one user unit is one millimetre. Then come a white
 * background and three groups in a fixed order: lines stroked black, boxes filled black, then
 * texts. The helpers here all append to that one string; numbers go through NumberText and text
 * content is escaped. Later groups paint over earlier ones, so texts lie above boxes and boxes
 * above lines.
 */
#include "tools/figures/svg_file.h"

#include <initializer_list>
#include <utility>

#include "engine/number_text.h"

namespace {

// Replaces the four characters that would end element content or a double-quoted attribute early.
// Every other character, the apostrophe among them, is copied as it is, since attributes here are
// always written in double quotes.
void AppendEscaped(std::string& svg, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                svg.append("&amp;");
                break;
            case '<':
                svg.append("&lt;");
                break;
            case '>':
                svg.append("&gt;");
                break;
            case '"':
                svg.append("&quot;");
                break;
            default:
                svg.push_back(c);
        }
    }
}

// name="value", after a blank.
void AppendAttribute(std::string& svg, std::string_view name, std::string_view value) {
    // The leading blank lets calls follow an element name or another attribute directly.
    svg.append(" ").append(name).append("=\"").append(value).append("\"");
}

void AppendAttribute(std::string& svg, std::string_view name, double value) {
    AppendAttribute(svg, name, NumberText(value));
}

std::string_view AnchorName(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::Start:
            return "start";
        case TextAnchor::Middle:
            return "middle";
        case TextAnchor::End:
            return "end";
    }
    // Reached only for a value outside the three enumerators; it falls back to SVG's own default
    // anchor.
    return "start";
}

void AppendText(std::string& svg, const SheetText& text) {
    svg.append("<text");
    AppendAttribute(svg, "x", text.x);
    AppendAttribute(svg, "y", text.y);
    AppendAttribute(svg, "font-size", text.size);
    AppendAttribute(svg, "text-anchor", AnchorName(text.anchor));
    // Turns the text about its own anchor point, so it reads bottom to top while the anchor stays
    // put: x 10, y 50 gives rotate(-90 10 50).
    if (text.upward) {
        AppendAttribute(svg, "transform",
                        "rotate(-90 " + NumberText(text.x) + " " + NumberText(text.y) + ")");
    }
    svg.append(">");
    AppendEscaped(svg, text.text);
    svg.append("</text>\n");
}

// <name a="1" b="2"/> on a line of its own.
void AppendElement(std::string& svg, std::string_view name,
                   std::initializer_list<std::pair<std::string_view, double>> attributes) {
    svg.append("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        AppendAttribute(svg, attribute, value);
    }
    svg.append("/>\n");
}

}  // namespace

std::string SheetSvg(const Figure& sheet) {
    const std::string width = NumberText(sheet.width);
    const std::string height = NumberText(sheet.height);
    // A 160 by 120 sheet gets width="160mm", height="120mm" and viewBox="0 0 160 120", so figure
    // coordinates are millimetres on paper.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    AppendAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    AppendAttribute(svg, "width", width + "mm");
    AppendAttribute(svg, "height", height + "mm");
    AppendAttribute(svg, "viewBox", "0 0 " + width + " " + height);
    svg.append(">\n<title>");
    AppendEscaped(svg, sheet.title);
    // The 100% rect is drawn first, so everything after it lies on white.
    svg.append("</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
    // Butt caps end each line exactly at its endpoints, not half its width beyond them.
    svg.append("<g stroke=\"#000\" stroke-linecap=\"butt\">\n");
    for (const SheetLine& line : sheet.lines) {
        AppendElement(svg, "line",
                      {{"x1", line.x1},
                       {"y1", line.y1},
                       {"x2", line.x2},
                       {"y2", line.y2},
                       {"stroke-width", line.width}});
    }
    svg.append("</g>\n<g fill=\"#000\">\n");
    for (const SheetBox& box : sheet.boxes) {
        AppendElement(svg, "rect",
                      {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
    }
    svg.append("</g>\n<g");
    // Generic sans-serif follows kFontFamily as the fallback.
    AppendAttribute(svg, "font-family", std::string(kFontFamily) + ", sans-serif");
    AppendAttribute(svg, "fill", "#000");
    svg.append(">\n");
    for (const SheetText& text : sheet.texts) {
        AppendText(svg, text);
    }
    return svg.append("</g>\n</svg>\n");
}
