// Rewrites SVG files so that each <text> element becomes a <path> holding the
// outlines of the glyphs that Qt's SVG renderer draws for it: the same font
// (family, weight and style as the element and its groups say), laid out the
// same way (at 100 pixels, scaled to the font size, anchored as text-anchor
// says, baseline on y). Font attributes left without text are dropped. Each
// file is then rendered before and after at three sizes, and the largest
// difference in any colour channel is reported; a file that changed visibly is
// not written.
//
// Usage (offscreen, see scripts/svg_text_to_paths.sh): svg_text_to_paths <file.svg>...
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The font size Qt's renderer lays text out at before scaling it down.
constexpr qreal kLayoutPixels = 100;
// Antialiased edges may differ by rounding; a changed glyph differs by far more.
constexpr int kMostChannelDifference = 24;

// Read into Style while parsing; the outline uses them, and any left on groups are stripped from
// the result.
const QStringList kTextAttributes{"font-family", "font-size", "font-weight", "font-style",
                                  "text-anchor"};

using Style = QHash<QString, QString>;

// The span of source text, from its first character up to the character after it, that element
// replaces.
struct Replacement {
    qint64 from = 0;
    qint64 to = 0;
    QString element;
};

void Fail(const QString& message) {
    // Exits at once with status 1, so files after a failing one are not processed.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

QString Number(qreal value) {
    // Two decimals, trailing zeros and dot trimmed: 3.10 gives "3.1", 5.00 gives "5", and -0.001
    // gives "-0.00", trimmed to "-0" and returned as "0".
    QString text = QString::number(value, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

QFont FontOf(const Style& style) {
    QFont font;
    font.setFamily(style.value("font-family"));
    const QString weight = style.value("font-weight", "normal");
    if (weight == u"bold") {
        font.setWeight(QFont::Bold);
    } else if (weight != u"normal") {
        // Any weight other than "bold" or "normal" is taken as a number.
        font.setWeight(static_cast<QFont::Weight>(weight.toInt()));
    }
    font.setItalic(style.value("font-style") == u"italic");
    // Always laid out at kLayoutPixels; the element's size comes later by scaling the outline.
    font.setPixelSize(static_cast<int>(kLayoutPixels));
    return font;
}

// The glyph outlines of one text element, in the picture's coordinates.
QPainterPath TextOutline(const QString& text, const Style& style, QPointF at) {
    QTextLayout layout(text, FontOf(style));
    layout.beginLayout();
    // One line with no width set, so the text is never wrapped.
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QString anchor = style.value("text-anchor", "start");
    const qreal width = line.naturalTextWidth();
    // Example: a width of 240 puts the left edge at -120 for middle and -240 for end.
    const qreal left = anchor == u"middle" ? -width / 2 : anchor == u"end" ? -width : 0;
    // Placing the line's top at minus its ascent puts the baseline on y = 0, which the translation
    // below moves to the element's y.
    line.setPosition(QPointF(left, -line.ascent()));

    QPainterPath glyphs;
    // Winding fill keeps overlapping glyph contours filled.
    glyphs.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Each glyph's outline from its raw font is moved to the glyph's position in the
            // layout.
            glyphs.addPath(run.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
        }
    }
    const qreal scale = style.value("font-size").toDouble() / kLayoutPixels;
    // Translating then scaling maps each point scaled first, then moved: with font-size 12 the
    // scale is 0.12, so a 240-wide line becomes 28.8 wide, anchored at (x, y).
    QTransform placed;
    placed.translate(at.x(), at.y());
    placed.scale(scale, scale);
    return placed.map(glyphs);
}

QString PathData(const QPainterPath& path) {
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                // Each new subpath after the first closes the one before; the last is closed after
                // the loop.
                if (i > 0) {
                    parts << "Z";
                }
                parts << "M" + Number(e.x) + " " + Number(e.y);
                break;
            case QPainterPath::LineToElement:
                parts << "L" + Number(e.x) + " " + Number(e.y);
                break;
            case QPainterPath::CurveToElement: {
                // A curve element is followed by two data elements, the second control point and
                // the end point; i += 2 skips them.
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                parts << "C" + Number(e.x) + " " + Number(e.y) + " " + Number(c2.x) + " " +
                             Number(c2.y) + " " + Number(end.x) + " " + Number(end.y);
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    if (!parts.isEmpty()) {
        parts << "Z";
    }
    // Joined with no separator; each command letter starts its own numbers.
    return parts.join("");
}

QString PathElement(const QPainterPath& outline, const QXmlStreamAttributes& attributes) {
    QString element = "<path d=\"" + PathData(outline) + "\"";
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        // x, y and the text attributes are used up by the outline; every other attribute is
        // carried to the path, escaped.
        if (name != u"x" && name != u"y" && !kTextAttributes.contains(name)) {
            element += " " + name + "=\"" + attribute.value().toString().toHtmlEscaped() + "\"";
        }
    }
    return element + "/>";
}

QString Converted(const QString& svg, const QString& file) {
    QXmlStreamReader reader(svg);
    // Style stack, one entry per open element over an empty root entry; each start pushes its
    // parent's style overlaid with its own attributes and each end pops.
    std::vector<Style> styles{Style{}};
    std::vector<Replacement> replacements;
    std::optional<Replacement> open;
    QString text;
    QXmlStreamAttributes textAttributes;
    qint64 tokenStart = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.hasAttribute("style")) {
                // Font settings inside a style attribute would be missed, so the run stops rather
                // than write a wrong outline.
                Fail(file + ": style attributes are not supported; use presentation attributes");
            }
            Style style = styles.back();
            for (const QString& name : kTextAttributes) {
                if (attributes.hasAttribute(name)) {
                    style[name] = attributes.value(name).toString();
                }
            }
            styles.push_back(style);
            if (reader.name() == u"text") {
                // The reader may have read past the "<" already.
                open = Replacement{svg.lastIndexOf(u"<text", tokenStart), 0, {}};
                text.clear();
                textAttributes = attributes;
            } else if (open) {
                // Any child element inside <text>, such as tspan, stops the run.
                Fail(file + ": only plain text is supported inside <text>");
            }
        } else if (reader.isCharacters() && open) {
            // Text may arrive in several tokens; they are joined.
            text += reader.text();
        } else if (reader.isEndElement()) {
            if (reader.name() == u"text" && open) {
                const QPointF at(textAttributes.value("x").toDouble(),
                                 textAttributes.value("y").toDouble());
                // The offset after the end tag, so the replacement covers the whole element.
                open->to = reader.characterOffset();
                open->element =
                    PathElement(TextOutline(text.simplified(), styles.back(), at), textAttributes);
                replacements.push_back(*open);
                open.reset();
            }
            styles.pop_back();
        }
        tokenStart = reader.characterOffset();
    }
    if (reader.hasError()) {
        Fail(file + ": " + reader.errorString());
    }
    QString result = svg;
    // Applied last to first, so replacing one span leaves the offsets of earlier spans valid.
    std::for_each(replacements.rbegin(), replacements.rend(), [&result](const Replacement& r) {
        result.replace(r.from, r.to - r.from, r.element);
    });
    // The leading space keeps names that merely end in these, such as data-font-size, from
    // matching; only double-quoted values are removed.
    static const QRegularExpression kLeftOver(" (" + kTextAttributes.join('|') + ")=\"[^\"]*\"");
    return result.remove(kLeftOver);
}

QImage Rendered(const QString& svg, qreal scale) {
    QSvgRenderer renderer(svg.toUtf8());
    // The image is the picture's default size times scale; the renderer fills the whole device.
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_ARGB32);
    // A white background makes transparent areas compare as white in both renderings.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int LargestDifference(const QString& before, const QString& after) {
    int largest = 0;
    for (qreal scale : {0.5, 1.0, 2.0}) {
        const QImage a = Rendered(before, scale);
        const QImage b = Rendered(after, scale);
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Only red, green and blue are compared: e.g. red 200 against 180 differs by 20,
                // within kMostChannelDifference.
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest =
                    std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
            }
        }
    }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is needed for fonts and rendering; every argument after the program
    // name is a file.
    QGuiApplication application(argc, argv);
    int status = 0;
    for (const QString& file : application.arguments().mid(1)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            Fail(file + ": " + in.errorString());
        }
        const QString before = QString::fromUtf8(in.readAll());
        in.close();
        const QString after = Converted(before, file);
        // Equal only when the file had no text element and no text attribute to strip.
        if (after == before) {
            std::printf("%s: no text\n", qPrintable(file));
            continue;
        }
        const int difference = LargestDifference(before, after);
        std::printf("%s: largest colour difference %d of 255\n", qPrintable(file), difference);
        // A visible change leaves the file unwritten and sets the exit status, yet the remaining
        // files are still processed.
        if (difference > kMostChannelDifference) {
            std::fprintf(stderr, "%s: looks different; left as it was\n", qPrintable(file));
            status = 1;
            continue;
        }
        QFile out(file);
        // The file is truncated only once the check has passed; a failed open or write stops the
        // run.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(after.toUtf8()) < 0) {
            Fail(file + ": " + out.errorString());
        }
    }
    return status;
}
