#pragma once

#include <span>
#include <string_view>

// A window described as data: one table row per control. The builder of
// window.h turns a table into widgets; no widget is placed by hand.
// Rectangles are in twips (1440 to the inch); the builder divides by 15 to
// get Qt's logical pixels.

namespace forms {

enum class Kind {
    Frame,  // a container; bordered frames draw their caption
    Label,
    TextBox,  // one line, no length limit
    Button,
    Option,        // exclusive within its container, not within its array
    DropDownList,  // the user picks an entry and cannot type
    ComboBox,      // the user picks an entry or types one of their own
    TextArea,      // several lines to read and copy, not to edit
    Picture,       // an image from the Qt resources
    Line,          // a one-pixel line from (left, top) to (left + width, top + height)
    IndexTab,      // caption holds the tab captions separated by "|"
    TabPage,       // the page of tab number `index` of the IndexTab named as container
    Menu,          // a menu of the window's menu bar
    MenuItem,      // an item of the Menu named as container
};

enum class Align { Left, Center, Right };

enum class LineColor { ButtonShadow, ButtonHighlight };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string_view family;  // empty: the window's default font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// A control's place in the grid of its container, in a window whose controls
// Qt arranges (WindowSpec::arranged).
struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct ControlSpec {
    std::string_view name{};
    int index = -1;  // Index within a control array; -1 for a single control
    Kind kind = Kind::Label;
    std::string_view container{};  // empty: the window itself
    std::string_view caption{};
    Rect rect{};
    Font font{};
    std::string_view tooltip{};
    bool selected = false;   // options: selected when the window is created
    bool bordered = true;    // frames: border and caption; pictures: one-pixel border
    bool stretched = false;  // pictures: scaled to the rectangle, else natural size
    Align align = Align::Left;
    std::string_view picture{};  // pictures: Qt resource path, such as ":/pictures/balance.svg"
    LineColor lineColor = LineColor::ButtonShadow;
    bool wordWrap = true;  // labels: break the caption at blanks to fit the width
    // The name a screen reader speaks. Empty: the caption without "&"; for a
    // text box or list the control's name; pictures, lines and containers
    // without a caption have none.
    std::string_view accessibleName{};
    bool defaultButton = false;  // buttons: Enter anywhere in the window clicks it
    bool cancelButton = false;   // buttons: Esc anywhere in the window clicks it
    // Labels: the box or list whose label this is; its access key, where the
    // caption marks one with "&", puts the keyboard there.
    std::string_view names{};
    // In an arranged window: its place; `rect` then only holds the least
    // width and height it takes (0: what its contents take).
    Cell cell{};
};

struct WindowSpec {
    std::string_view name{};            // objectName of the window, such as "Form1"
    std::string_view caption{};         // title bar text
    int clientWidth = 0;                // twips
    int clientHeight = 0;               // twips
    bool titleBar = true;               // false: a frameless window (the splash)
    std::string_view accessibleName{};  // what a screen reader calls it; empty: its caption
    Font font{};                        // the window's default font
    std::span<const ControlSpec> controls{};
    // Its controls stand in grids, the window's own and each frame's, and Qt
    // sizes them and the window to what they show; the client size is unused.
    bool arranged = false;
};

}  // namespace forms
