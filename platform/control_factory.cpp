#include "platform/control_factory.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/fonts.h"
#include "platform/line_widget.h"
#include "platform/option_button.h"
#include "platform/picture_widget.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/two_line_tab_bar.h"

namespace platform {
namespace {

constexpr Font kTabCaptionFont{"Arial", 9.75};

Qt::Alignment HorizontalAlignment(Align align) {
    constexpr std::array kAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return kAlignments[static_cast<std::size_t>(align)];
}

QWidget* MakeFrame(const ControlSpec& spec, QWidget* parent) {
    QWidget* frame =
        spec.bordered ? new QGroupBox(Shown(spec.caption), parent) : new QWidget(parent);
    // A framed group is opaque, so a picture that lies under it stays hidden;
    // a borderless frame only groups options and shows its container's shade.
    frame->setAutoFillBackground(spec.bordered);
    return frame;
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(Shown(spec.caption));
    label->setAlignment(HorizontalAlignment(spec.align) | Qt::AlignTop);
    label->setWordWrap(spec.wordWrap);
    return label;
}

QWidget* MakeTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new QLineEdit(ToQString(spec.caption), parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAlignment(HorizontalAlignment(spec.align) | Qt::AlignVCenter);
    return box;
}

QWidget* MakeButton(const ControlSpec& spec, QWidget* parent) {
    return new QPushButton(Shown(spec.caption), parent);
}

// Qt's auto-exclusive radio buttons search their parent's children
// recursively, so the options of a frame nested in another frame would fight
// with the outer frame's. One exclusive group per container keeps the
// selection to the container's own options.
QButtonGroup* ExclusiveGroupOf(QWidget* container) {
    auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setExclusive(true);
    }
    return group;
}

QWidget* MakeOption(const ControlSpec& spec, QWidget* parent) {
    auto* option = new OptionButton(Shown(spec.caption), parent);
    ExclusiveGroupOf(parent)->addButton(option);
    option->setChecked(spec.selected);
    return option;
}

QWidget* MakeDropDownList(const ControlSpec&, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // QComboBox makes the first entry current as soon as it is added; the
    // list must show no entry until the program selects one. Our connection
    // is made after the combo box's own, so it runs after it.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex&, int first, int last) {
                         if (first == 0 && list->count() == last + 1) {
                             list->setCurrentIndex(-1);
                         }
                     });
    return list;
}

QWidget* MakeComboBox(const ControlSpec&, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Enter acts on what was typed; it never adds it to the entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is read as typed: completing it would turn a short entry
    // into a longer one ("O" into "OO").
    box->setCompleter(nullptr);
    box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QWidget* MakeTextArea(const ControlSpec&, QWidget* parent) {
    auto* area = new QPlainTextEdit(parent);
    area->setReadOnly(true);
    // Tab leaves the area as it leaves any box.
    area->setTabChangesFocus(true);
    return area;
}

QWidget* MakePicture(const ControlSpec& spec, QWidget* parent) {
    return new PictureWidget(ToQString(spec.picture), spec.stretched, spec.bordered, parent);
}

QWidget* MakeLine(const ControlSpec& spec, QWidget* parent) {
    const QPoint from(TwipsToPixels(spec.rect.left), TwipsToPixels(spec.rect.top));
    const QPoint to(TwipsToPixels(spec.rect.left + spec.rect.width),
                    TwipsToPixels(spec.rect.top + spec.rect.height));
    const auto colour =
        spec.lineColor == LineColor::ButtonShadow ? QPalette::Dark : QPalette::Light;
    return new LineWidget(from, to, colour, parent);
}

QWidget* MakeIndexTab(const ControlSpec&, QWidget* parent) {
    return new TwoLineTabWidget(parent);
}

QWidget* MakePage(const ControlSpec&, QWidget* parent) {
    return new QWidget(parent);
}

using Maker = QWidget* (*)(const ControlSpec&, QWidget*);

// What a screen reader calls a control when its row names nothing.
enum class SpokenName {
    Caption,      // the caption without "&" (none when it has none)
    ControlName,  // a box or list must be called something: its control's name
    None,         // pictures, lines and containers are passed over unnamed
};

struct KindTraits {
    Kind kind;
    Maker make;
    bool placedByRect;  // false: the widget places itself or is placed by its tab control
    SpokenName spokenName;
};

constexpr std::array kKinds{
    KindTraits{Kind::Frame, MakeFrame, true, SpokenName::Caption},
    KindTraits{Kind::Label, MakeLabel, true, SpokenName::Caption},
    KindTraits{Kind::TextBox, MakeTextBox, true, SpokenName::ControlName},
    KindTraits{Kind::Button, MakeButton, true, SpokenName::Caption},
    KindTraits{Kind::Option, MakeOption, true, SpokenName::Caption},
    KindTraits{Kind::DropDownList, MakeDropDownList, true, SpokenName::ControlName},
    KindTraits{Kind::ComboBox, MakeComboBox, true, SpokenName::ControlName},
    KindTraits{Kind::TextArea, MakeTextArea, true, SpokenName::ControlName},
    KindTraits{Kind::Picture, MakePicture, true, SpokenName::None},
    KindTraits{Kind::Line, MakeLine, false, SpokenName::None},
    KindTraits{Kind::IndexTab, MakeIndexTab, true, SpokenName::None},
    KindTraits{Kind::TabPage, MakePage, false, SpokenName::None},
};

const KindTraits& TraitsOf(const ControlSpec& spec) {
    const auto found = std::find_if(kKinds.begin(), kKinds.end(),
                                    [&spec](const KindTraits& t) { return t.kind == spec.kind; });
    if (found == kKinds.end()) {
        throw std::invalid_argument(std::string(spec.name) + " is not a control with a widget");
    }
    return *found;
}

QString AccessibleName(const ControlSpec& spec, const KindTraits& traits) {
    if (!spec.accessibleName.empty()) {
        return Shown(spec.accessibleName);
    }
    switch (traits.spokenName) {
        case SpokenName::Caption:
            return WithoutAccessKeys(Shown(spec.caption)).trimmed();
        case SpokenName::ControlName:
            return ToQString(spec.name);
        case SpokenName::None:
            break;
    }
    return {};
}

QFont FontOf(const ControlSpec& spec, const QFont& windowFont) {
    const bool ownFont = !spec.font.family.empty() || spec.font.points > 0;
    if (spec.kind == Kind::IndexTab && !ownFont) {
        return ControlFont(kTabCaptionFont, windowFont);
    }
    return ControlFont(spec.font, windowFont);
}

// The grid that arranges a frame's controls, made with its first one. A
// frame without border only holds its options together and adds no margin.
QGridLayout* GridOf(QWidget* container) {
    if (auto* grid = qobject_cast<QGridLayout*>(container->layout())) {
        return grid;
    }
    auto* grid = new QGridLayout(container);
    if (!qobject_cast<QGroupBox*>(container)) {
        grid->setContentsMargins(0, 0, 0, 0);
    }
    return grid;
}

// How a control stands in its cell: a button at its own width, at the left
// or the right and at the bottom; a label that names a box level with it; a
// frame at the top, no taller than what it holds; anything else filling the cell.
Qt::Alignment CellAlignment(const ControlSpec& spec) {
    if (spec.kind == Kind::Frame) {
        return Qt::AlignTop;
    }
    if (spec.kind == Kind::Button) {
        return Qt::AlignBottom | (spec.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
    }
    if (spec.kind == Kind::Label && !spec.names.empty()) {
        return Qt::AlignVCenter;
    }
    return {};
}

void PlaceInGrid(QWidget* widget, const ControlSpec& spec, QWidget* parent) {
    widget->setMinimumSize(TwipsToPixels(spec.rect.width), TwipsToPixels(spec.rect.height));
    QGridLayout* grid = GridOf(parent);
    grid->addWidget(widget, spec.cell.row, spec.cell.column, spec.cell.rowSpan,
                    spec.cell.columnSpan, CellAlignment(spec));
    // Options side by side in a frame without border stand close together:
    // the width to spare goes to a column after the last.
    if (spec.kind == Kind::Option && !qobject_cast<QGroupBox*>(parent)) {
        grid->setColumnStretch(spec.cell.column, 0);
        grid->setColumnStretch(spec.cell.column + 1, 1);
    }
}

}  // namespace

std::string ObjectName(const ControlSpec& spec) {
    std::string name(spec.name);
    if (spec.index >= 0 && spec.kind != Kind::TabPage) {
        name += '(' + std::to_string(spec.index) + ')';
    }
    return name;
}

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent, const QFont& windowFont,
                       bool arranged) {
    const KindTraits& traits = TraitsOf(spec);
    QWidget* widget = traits.make(spec, parent);
    widget->setObjectName(ToQString(ObjectName(spec)));
    if (arranged) {
        PlaceInGrid(widget, spec, parent);
    } else if (traits.placedByRect) {
        widget->setGeometry(TwipsToPixels(spec.rect));
    }
    widget->setFont(FontOf(spec, windowFont));
    if (!spec.tooltip.empty()) {
        widget->setToolTip(Shown(spec.tooltip));
    }
    widget->setAccessibleName(AccessibleName(spec, traits));
    return widget;
}

}  // namespace platform
