#include "tools/figures/pdf_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/number_text.h"

// The sheet as a one-page PDF written by hand, for a build without cairo. The
// whole file is ASCII, so that it passes unchanged through any text string.
// Its texts are set in the standard font Helvetica, which every PDF reader
// has, so no font is embedded.

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr std::string_view kFontName = "/F1";

// Helvetica's advance widths in 1/1000 em, for the codes 32 to 255 of
// WinAnsiEncoding: printable ASCII, then Latin-1. No text is written with the
// codes 127 to 159, and they have none.
constexpr std::uint8_t kFirstCode = 32;
constexpr std::array<int, 224> kAdvances{
    // space ! " # $ % & ' ( ) * + , - . / 0 to 9 : ; < = > ?
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  //
    // @ A to Z [ \ ] ^ _
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  //
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   //
    // ` a to z { | } ~
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  //
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 0,    //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                  //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                  //
    // no-break space to inverted question mark
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,  //
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,  //
    // capital A with grave to sharp s
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,  //
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,   //
    // small a with grave to y with diaeresis
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,  //
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,  //
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that a well-formed UTF-8 sequence at the start of `text`
// encodes, and the sequence's length; U+FFFD and 1 for a byte that starts none.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 1;
    char32_t smallest = 0;
    char32_t c = lead;
    if (lead < 0x80) {
        return {c, length};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, smallest = 0x80, c = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, smallest = 0x800, c = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, smallest = 0x10000, c = lead & 0x07U;
    } else {
        return {kReplacementCharacter, 1};
    }
    if (text.size() < length) {
        return {kReplacementCharacter, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {kReplacementCharacter, 1};
        }
        c = (c << 6U) | (byte(i) & 0x3FU);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < smallest || c > 0x10FFFF || surrogate) {
        return {kReplacementCharacter, 1};
    }
    return {c, length};
}

std::vector<char32_t> Characters(std::string_view utf8) {
    std::vector<char32_t> characters;
    while (!utf8.empty()) {
        const auto [c, length] = FirstCharacter(utf8);
        characters.push_back(c);
        utf8.remove_prefix(length);
    }
    return characters;
}

// A text as the bytes Helvetica shows in WinAnsiEncoding: printable ASCII and
// Latin-1 are their own codes; anything else, which the font may lack, is '?'.
std::string WinAnsiText(std::string_view utf8) {
    std::string codes;
    for (const char32_t c : Characters(utf8)) {
        const bool shown = (c >= kFirstCode && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
        codes.push_back(static_cast<char>(shown ? c : U'?'));
    }
    return codes;
}

// The advance of WinAnsi codes in em.
double Advance(std::string_view codes) {
    std::int64_t thousandths = 0;
    for (const char code : codes) {
        thousandths += kAdvances[static_cast<std::uint8_t>(code) - kFirstCode];
    }
    return static_cast<double>(thousandths) / 1000;
}

// A text as the document information holds it, in UTF-16BE after a byte
// order mark, so that every character of it is kept.
std::string Utf16Text(std::string_view utf8) {
    std::string bytes = "\xFE\xFF";
    const auto append = [&bytes](char32_t unit) {
        bytes.push_back(static_cast<char>(unit >> 8U));
        bytes.push_back(static_cast<char>(unit & 0xFFU));
    };
    for (char32_t c : Characters(utf8)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            append(0xD800 + (c >> 10U));
            append(0xDC00 + (c & 0x3FFU));
        } else {
            append(c);
        }
    }
    return bytes;
}

// Bytes as a literal string: the parentheses and the backslash escaped, and
// every byte that is no printable ASCII as an octal escape.
void AppendString(std::string& pdf, std::string_view bytes) {
    pdf.push_back('(');
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (c == '(' || c == ')' || c == '\\') {
            pdf.push_back('\\');
            pdf.push_back(c);
        } else if (byte >= 0x20 && byte < 0x7F) {
            pdf.push_back(c);
        } else {
            pdf.push_back('\\');
            for (const unsigned shift : {6U, 3U, 0U}) {
                pdf.push_back(static_cast<char>('0' + ((byte >> shift) & 7U)));
            }
        }
    }
    pdf.push_back(')');
}

// A length on the page, in millimetres or points. PDF has no exponent form for
// numbers: four decimals keep NumberText in its plain form, and a
// ten-thousandth of a millimetre is far below any printer's dot.
std::string PdfNumber(double value) {
    return NumberText(RoundToDecimals(value, 4));
}

// The operands, each followed by a blank, then the operator on its line.
void AppendOperation(std::string& content, std::initializer_list<double> operands,
                     std::string_view name) {
    for (const double operand : operands) {
        content.append(PdfNumber(operand)).push_back(' ');
    }
    content.append(name).push_back('\n');
}

// Helvetica sets narrower than the layout's TextWidth, which measures
// generously in DejaVu Sans, so labels stand at least as far apart as planned.
void AppendText(std::string& content, const SheetText& text) {
    const std::string codes = WinAnsiText(text.text);
    const double width = Advance(codes) * text.size;
    const double shift = text.anchor == TextAnchor::Start    ? 0
                         : text.anchor == TextAnchor::Middle ? -width / 2
                                                             : -width;
    // The text's x axis to the right, or up the page when it reads upward; its
    // y axis up the page, or to the left.
    if (text.upward) {
        AppendOperation(content, {0, -1, -1, 0, text.x, text.y - shift}, "Tm");
    } else {
        AppendOperation(content, {1, 0, 0, -1, text.x + shift, text.y}, "Tm");
    }
    AppendString(content, codes);
    content.append(" Tj\n");
}

// The drawing in millimetres, y down from the top like the sheet's.
std::string Content(const Figure& sheet) {
    // The scale in full, so that no rounding of it adds up along the sheet.
    std::string content = NumberText(kPointsPerMm) + " 0 0 " + NumberText(-kPointsPerMm) + " 0 ";
    content.append(PdfNumber(sheet.height * kPointsPerMm)).append(" cm\n");
    content.append("0 J\n");  // butt ends
    double width = -1;
    for (const SheetLine& line : sheet.lines) {
        if (line.width != width) {
            width = line.width;
            AppendOperation(content, {width}, "w");
        }
        AppendOperation(content, {line.x1, line.y1}, "m");
        AppendOperation(content, {line.x2, line.y2}, "l S");
    }
    for (const SheetBox& box : sheet.boxes) {
        AppendOperation(content, {box.x, box.y, box.width, box.height}, "re");
    }
    if (!sheet.boxes.empty()) {
        content.append("f\n");
    }
    content.append("BT\n");
    double size = -1;
    for (const SheetText& text : sheet.texts) {
        if (text.size != size) {
            size = text.size;
            content.append(kFontName).push_back(' ');
            AppendOperation(content, {size}, "Tf");
        }
        AppendText(content, text);
    }
    return content.append("ET\n");
}

// The file's objects by number.
enum class Object : std::size_t { Catalog = 1, PageTree, Page, Content, Font, Info };
constexpr std::size_t kObjectCount = 6;

std::string Reference(Object object) {
    return std::to_string(static_cast<std::size_t>(object)) + " 0 R";
}

std::string PageDictionary(const Figure& sheet) {
    std::string page = "<< /Type /Page /Parent " + Reference(Object::PageTree) + " /MediaBox [0 0 ";
    page.append(PdfNumber(sheet.width * kPointsPerMm)).push_back(' ');
    page.append(PdfNumber(sheet.height * kPointsPerMm)).append("]\n/Resources << /Font << ");
    page.append(kFontName).push_back(' ');
    page.append(Reference(Object::Font)).append(" >> >> /Contents ");
    return page.append(Reference(Object::Content)).append(" >>");
}

std::string Stream(std::string_view content) {
    std::string stream = "<< /Length " + std::to_string(content.size()) + " >>\nstream\n";
    return stream.append(content).append("\nendstream");
}

std::string FontDictionary() {
    std::string font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica";
    font.append(" /Encoding /WinAnsiEncoding /FirstChar ").append(std::to_string(kFirstCode));
    font.append(" /LastChar ").append(std::to_string(kFirstCode + kAdvances.size() - 1));
    font.append("\n/Widths [");
    for (std::size_t i = 0; i < kAdvances.size(); ++i) {
        font.append(i % 16 == 0 ? "\n" : " ").append(std::to_string(kAdvances[i]));
    }
    return font.append("\n] >>");
}

std::string InfoDictionary(const Figure& sheet) {
    std::string info = "<< /Title ";
    AppendString(info, Utf16Text(sheet.title));
    return info.append(" >>");
}

// The file's objects, in any order, then its cross-reference table of their
// byte offsets and its trailer.
class PdfObjects {
  public:
    PdfObjects() : pdf_("%PDF-1.4\n") {}

    void Add(Object object, std::string_view body) {
        const auto number = static_cast<std::size_t>(object);
        offsets_[number - 1] = pdf_.size();
        pdf_.append(std::to_string(number)).append(" 0 obj\n");
        pdf_.append(body).append("\nendobj\n");
    }

    std::string Finish() && {
        const std::size_t table = pdf_.size();
        const std::string count = std::to_string(kObjectCount + 1);
        pdf_.append("xref\n0 ").append(count).append("\n0000000000 65535 f \n");
        for (const std::size_t offset : offsets_) {
            const std::string digits = std::to_string(offset);
            pdf_.append(10 - digits.size(), '0').append(digits).append(" 00000 n \n");
        }
        pdf_.append("trailer\n<< /Size ").append(count);
        pdf_.append(" /Root ").append(Reference(Object::Catalog));
        pdf_.append(" /Info ").append(Reference(Object::Info)).append(" >>\nstartxref\n");
        return std::move(pdf_.append(std::to_string(table)).append("\n%%EOF\n"));
    }

  private:
    std::string pdf_;
    std::array<std::size_t, kObjectCount> offsets_{};
};

}  // namespace

std::optional<std::string> SheetPdf(const Figure& sheet) {
    PdfObjects file;
    file.Add(Object::Catalog, "<< /Type /Catalog /Pages " + Reference(Object::PageTree) + " >>");
    file.Add(Object::PageTree,
             "<< /Type /Pages /Kids [" + Reference(Object::Page) + "] /Count 1 >>");
    file.Add(Object::Page, PageDictionary(sheet));
    file.Add(Object::Content, Stream(Content(sheet)));
    file.Add(Object::Font, FontDictionary());
    file.Add(Object::Info, InfoDictionary(sheet));
    return std::move(file).Finish();
}
