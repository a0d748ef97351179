// Draws every picture of the program's windows for the room its layout
// gives it, and the window icon at its sizes, and writes the drawings as a
// C++ table for platform::UsePrerenderedPictures. Run by the build; its one
// argument is the file to write.
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "forms/window_layout.h"
#include "main_window/form1_layout.h"
#include "platform/picture_drawing.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "shell/about/about_layout.h"
#include "shell/prerendered/window_icon.h"
#include "shell/startup/splash_layout.h"

namespace {

// One entry of the written table: the resource, the room it was drawn for, whether it fills that
// room, and its pixels.
struct Picture {
    std::string_view resource;
    QSize available;
    bool stretched = false;
    QImage drawn;
};

// Draws a picture for a room, once however many controls show it there.
void Add(std::vector<Picture>& pictures, std::string_view resource, QSize available,
         bool stretched) {
    // All three of resource, room and stretching make the key, matching the table's lookup
    // columns, so the same picture in a different room is drawn again.
    for (const Picture& picture : pictures) {
        if (picture.resource == resource && picture.available == available &&
            picture.stretched == stretched) {
            return;
        }
    }
    const platform::Drawing drawing(platform::ToQString(resource));
    // A control with no room, or a resource that cannot be drawn, gets no entry at all.
    if (available.isEmpty() || !drawing.isValid()) {
        return;
    }
    pictures.push_back({resource, available, stretched,
                        drawing.rendered(platform::DrawnSize(drawing, available, stretched), 1.0)});
}

std::vector<Picture> DrawPictures(std::initializer_list<const forms::WindowSpec*> windows) {
    std::vector<Picture> pictures;
    for (const forms::WindowSpec* window : windows) {
        for (const forms::ControlSpec& spec : window->controls) {
            if (spec.kind == forms::Kind::Picture) {
                // Only the control's size matters, so the rect is moved to the origin. After
                // conversion from twips, PictureInside gives the room left inside the control,
                // with or without its border.
                const QRect rect({0, 0}, platform::TwipsToPixels(spec.rect).size());
                Add(pictures, spec.picture, platform::PictureInside(rect, spec.bordered).size(),
                    spec.stretched);
            }
        }
    }
    // Icon entries are stretched squares, the same key under which main's WindowIcon asks
    // PrerenderedDrawing for them.
    for (const int size : kWindowIconSizes) {
        Add(pictures, kWindowIcon, QSize(size, size), true);
    }
    return pictures;
}

void WritePixels(std::ofstream& out, const QImage& image, std::size_t number) {
    out << "constexpr std::uint32_t kPixels" << number << "[] = {";
    char hex[16];
    for (int y = 0; y < image.height(); ++y) {
        // Each scan line is read as 32-bit words, one per pixel, and each pixel is written as a
        // hex literal.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A new line starts every sixteen pixels and at each row's start. The 16-char buffer
            // holds the newline, 0x, up to eight digits, the comma and the terminator.
            std::snprintf(hex, sizeof hex, "%s0x%x,", x % 16 == 0 ? "\n" : "", row[x]);
            out << hex;
        }
    }
    out << "\n};\n";
}

void WriteTable(std::ofstream& out, const std::vector<Picture>& pictures) {
    out << "// Written by prerender_pictures from the windows' layouts.\n"
           "#include \"shell/prerendered/prerendered_table.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace {\n\n";
    // The arrays are written first and numbered by position, so entry n of kPictures can name
    // kPixelsn.
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        WritePixels(out, pictures[number].drawn, number);
    }
    out << "\nconstexpr platform::PrerenderedPicture kPictures[] = {\n";
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        const Picture& picture = pictures[number];
        out << "    {\"" << picture.resource << "\", " << picture.available.width() << ", "
            << picture.available.height() << ", " << (picture.stretched ? "true" : "false") << ", "
            << picture.drawn.width() << ", " << picture.drawn.height() << ", kPixels" << number
            << "},\n";
    }
    out << "};\n\n"
           "}  // namespace\n\n"
           "const std::span<const platform::PrerenderedPicture> kPrerenderedPictures(kPictures);\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means a wrong argument count; 1 means the file could not be written.
    if (argc != 2) {
        std::fputs("usage: prerender_pictures <C++ file to write>\n", stderr);
        return 2;
    }
    const std::vector<Picture> pictures =
        DrawPictures({&startup::SplashLayout(), &Form1Layout(), &about::AboutLayout()});
    std::ofstream out(argv[1]);
    WriteTable(out, pictures);
    // Closing before the stream is tested makes a failure to flush the last bytes count as a write
    // failure as well.
    out.close();
    if (!out) {
        std::fprintf(stderr, "prerender_pictures: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
