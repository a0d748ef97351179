/*
 * Constexpr row makers that each fill one default-constructed ControlSpec, setting only the fields
 * that kind of control uses and leaving the rest at ControlSpec's defaults. Several build on
 * others: ResultBox, DropDownList, ComboBox and TextArea start from InputBox, CentredLabel from
 * Label, TabPage from PlainFrame and MenuItem from Menu, then change the kind or one field. Labels
 * and boxes set accessibleName, a label from its caption and a box from its description; buttons
 * set a tooltip instead.
 */
#pragma once

#include <string_view>

#include "forms/window_layout.h"

// Row makers for the windows' layout tables: one call per control, so that
// each row reads as one control with its name, container, caption and place.
namespace forms::rows {

// A value-initialised Font; every maker whose font parameter is omitted uses it.
inline constexpr Font kWindowFont{};

// A frame with border and caption.
constexpr ControlSpec Frame(std::string_view name, std::string_view container,
                            std::string_view caption, Rect rect, Font font = kWindowFont) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Frame;
    row.container = container;
    row.caption = caption;
    row.rect = rect;
    row.font = font;
    return row;
}

// A borderless frame that only keeps an option array exclusive on its own.
constexpr ControlSpec PlainFrame(std::string_view name, std::string_view container, Rect rect) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Frame;
    row.container = container;
    row.rect = rect;
    // Unlike Frame it sets no caption or font; beyond name, kind, container and rect it only turns
    // the border off.
    row.bordered = false;
    return row;
}

constexpr ControlSpec Label(std::string_view name, std::string_view container,
                            std::string_view caption, Rect rect, Font font = kWindowFont,
                            Align align = Align::Left) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Label;
    row.container = container;
    row.caption = caption;
    row.rect = rect;
    row.font = font;
    row.align = align;
    // The caption doubles as the spoken name, so a label reads the same on screen and to a screen
    // reader.
    row.accessibleName = caption;
    return row;
}

constexpr ControlSpec CentredLabel(std::string_view name, std::string_view container,
                                   std::string_view caption, Rect rect, Font font = kWindowFont) {
    return Label(name, container, caption, rect, font, Align::Center);
}

// A label as the label of the box or list `control`.
constexpr ControlSpec Naming(ControlSpec label, std::string_view control) {
    // The label is taken by value and returned with names set, so Naming(Label(...), "Box") yields
    // a copy tied to that box.
    label.names = control;
    return label;
}

constexpr ControlSpec InputBox(std::string_view name, std::string_view container, Rect rect,
                               std::string_view description) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::TextBox;
    row.container = container;
    row.rect = rect;
    // A box has no caption, so its spoken name comes from the description instead.
    row.accessibleName = description;
    return row;
}

// A result box: its text centred, its name saying whose result it is.
constexpr ControlSpec ResultBox(std::string_view name, std::string_view container, Rect rect,
                                std::string_view description) {
    ControlSpec row = InputBox(name, container, rect, description);
    // Only the alignment differs from InputBox.
    row.align = Align::Center;
    return row;
}

constexpr ControlSpec Button(std::string_view name, int index, std::string_view container,
                             std::string_view caption, Rect rect, std::string_view tooltip) {
    ControlSpec row;
    row.name = name;
    // index lets several rows share one name as a control array; the converter pages give Clear
    // and Exit their tab number this way.
    row.index = index;
    row.kind = Kind::Button;
    row.container = container;
    row.caption = caption;
    row.rect = rect;
    row.tooltip = tooltip;
    return row;
}

constexpr ControlSpec Option(std::string_view array, int index, std::string_view container,
                             std::string_view caption, Rect rect, bool selected = false,
                             Font font = kWindowFont) {
    ControlSpec row;
    // The array name becomes the row's name and index tells its options apart, so the options of
    // one array are rows with the same name.
    row.name = array;
    row.index = index;
    row.kind = Kind::Option;
    row.container = container;
    row.caption = caption;
    row.rect = rect;
    row.font = font;
    // False unless given; AppendPageRows later overwrites it for every array that has a binding.
    row.selected = selected;
    return row;
}

constexpr ControlSpec Photograph(std::string_view name, std::string_view container,
                                 std::string_view picture, Rect rect, bool stretched,
                                 bool bordered) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Picture;
    row.container = container;
    row.rect = rect;
    // Both flags are positional bools of the same type, so swapping them compiles; the page icon
    // passes true for each.
    row.bordered = bordered;
    row.stretched = stretched;
    row.picture = picture;
    return row;
}

constexpr ControlSpec Line(std::string_view name, std::string_view container, Rect rect,
                           LineColor color) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Line;
    row.container = container;
    row.rect = rect;
    row.lineColor = color;
    return row;
}

// A menu has no container or rect; MenuItem builds on it and adds the menu it belongs to.
constexpr ControlSpec Menu(std::string_view name, std::string_view caption) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::Menu;
    row.caption = caption;
    return row;
}

constexpr ControlSpec MenuItem(std::string_view name, std::string_view menu,
                               std::string_view caption) {
    ControlSpec row = Menu(name, caption);
    row.kind = Kind::MenuItem;
    // The parent menu goes in container, the same field other controls use for their frame.
    row.container = menu;
    return row;
}

constexpr ControlSpec IndexTab(std::string_view name, std::string_view captions, Rect rect,
                               Font font) {
    ControlSpec row;
    row.name = name;
    row.kind = Kind::IndexTab;
    // captions is the whole "|"-joined text, as Form1Rows builds it, stored in the single caption
    // field.
    row.caption = captions;
    row.rect = rect;
    row.font = font;
    return row;
}

// The borderless container of the tab numbered `tab`, spoken as its tab's caption.
constexpr ControlSpec TabPage(std::string_view name, int tab, std::string_view indexTab,
                              std::string_view tabCaption, Rect rect) {
    // Starting from PlainFrame makes the page borderless with the tab control as its container;
    // kind is then switched from Frame to TabPage.
    ControlSpec row = PlainFrame(name, indexTab, rect);
    // index holds the number of the tab whose page this is.
    row.index = tab;
    row.kind = Kind::TabPage;
    row.accessibleName = tabCaption;
    return row;
}

constexpr ControlSpec DropDownList(std::string_view name, std::string_view container, Rect rect,
                                   std::string_view description) {
    ControlSpec row = InputBox(name, container, rect, description);
    // Only kind differs from InputBox, so the list is spoken by its description.
    row.kind = Kind::DropDownList;
    return row;
}

constexpr ControlSpec ComboBox(std::string_view name, std::string_view container, Rect rect,
                               std::string_view description) {
    ControlSpec row = InputBox(name, container, rect, description);
    row.kind = Kind::ComboBox;
    return row;
}

constexpr ControlSpec TextArea(std::string_view name, std::string_view container, Rect rect,
                               std::string_view description) {
    ControlSpec row = InputBox(name, container, rect, description);
    row.kind = Kind::TextArea;
    return row;
}

}  // namespace forms::rows
