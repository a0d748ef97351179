/*
 * Writes a RuleSheet as SVG text. The root is sized in millimetres with a viewBox in the sheet's
 * own numbers, so one user unit is one millimetre. After a white background come three groups:
 * lines stroked black, boxes filled black, and texts in the sheet's font family. Each element is
 * appended by a helper that writes NumberText attributes and escapes text content.
 */
#include "tools/rule/files/svg_file.h"

#include "engine/number_text.h"

namespace {

// Escapes the four characters that would end element content or a double-quoted attribute.
// Apostrophes pass, since every attribute here is quoted with a double quote; all other bytes,
// UTF-8 ones included, are copied as they are.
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
    // The value is written as it is, so it must hold no double quote or ampersand; the callers
    // pass numbers and fixed texts.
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
    // Reached only for a value outside the three enumerators, which an enum can still hold.
    return "start";
}

void AppendText(std::string& svg, const SheetText& text) {
    svg.append("<text");
    AppendAttribute(svg, "x", text.x);
    AppendAttribute(svg, "y", text.y);
    AppendAttribute(svg, "font-size", text.size);
    AppendAttribute(svg, "text-anchor", AnchorName(text.anchor));
    // A negative angle in SVG turns counter-clockwise on screen, so the text, rotated about its
    // own anchor, reads from bottom to top.
    if (text.upward) {
        AppendAttribute(svg, "transform",
                        "rotate(-90 " + NumberText(text.x) + " " + NumberText(text.y) + ")");
    }
    svg.append(">");
    AppendEscaped(svg, text.text);
    svg.append("</text>\n");
}

// Colour and line cap come from the enclosing group.
void AppendLine(std::string& svg, const SheetLine& line) {
    svg.append("<line");
    AppendAttribute(svg, "x1", line.x1);
    AppendAttribute(svg, "y1", line.y1);
    AppendAttribute(svg, "x2", line.x2);
    AppendAttribute(svg, "y2", line.y2);
    AppendAttribute(svg, "stroke-width", line.width);
    svg.append("/>\n");
}

void AppendBox(std::string& svg, const SheetBox& box) {
    svg.append("<rect");
    AppendAttribute(svg, "x", box.x);
    AppendAttribute(svg, "y", box.y);
    AppendAttribute(svg, "width", box.width);
    AppendAttribute(svg, "height", box.height);
    svg.append("/>\n");
}

}  // namespace

std::string SheetSvg(const RuleSheet& sheet) {
    const std::string width = NumberText(sheet.width);
    const std::string height = NumberText(sheet.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    AppendAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    AppendAttribute(svg, "width", width + "mm");
    AppendAttribute(svg, "height", height + "mm");
    // A width of 210mm with a viewBox of 0 0 210 297 puts a line at x 10 exactly 10 mm from the
    // left edge.
    AppendAttribute(svg, "viewBox", "0 0 " + width + " " + height);
    svg.append(">\n<title>");
    AppendEscaped(svg, sheet.title);
    svg.append("</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
    svg.append("<g stroke=\"#000\" stroke-linecap=\"butt\">\n");
    for (const SheetLine& line : sheet.lines) {
        AppendLine(svg, line);
    }
    // Boxes come after lines and texts come last, so labels paint over ticks and bars.
    svg.append("</g>\n<g fill=\"#000\">\n");
    for (const SheetBox& box : sheet.boxes) {
        AppendBox(svg, box);
    }
    svg.append("</g>\n<g");
    AppendAttribute(svg, "font-family", std::string(kFontFamily) + ", sans-serif");
    AppendAttribute(svg, "fill", "#000");
    svg.append(">\n");
    for (const SheetText& text : sheet.texts) {
        AppendText(svg, text);
    }
    return svg.append("</g>\n</svg>\n");
}
