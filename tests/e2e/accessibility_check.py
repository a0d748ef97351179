"""The running converter as a screen reader sees it through AT-SPI.

Started by accessibility.sh with the process id of the program, inside a
private D-Bus session whose accessibility bus is on. It checks the splash,
shows each page once (its controls are made then) and walks the main
window's accessible tree, converts on two pages through
AT-SPI alone (text set through the editable-text interface, Convert pressed
through its action, the result read by its spoken name), converts once by
keyboard alone (typing, Tab, arrows, Space, Enter, Ctrl+PageUp/PageDown,
keys sent with xdotool), and ends the program through File > Exit.

Usage: accessibility_check.py <program pid>
"""

import subprocess
import sys
import time

import pyatspi

# The starting selection of each page, by spoken names.
SELECTED_AT_START = {
    "Metric to Feet and Inches": {"cm", "inches", "1/8 inch"},
    "Feet and Inches to Metric": {"cm", "two decimal places"},
    "1:1 to Model RR Scale": {"feet", "1:22.5", "Result in feet/inches"},
    "Model RR Scale to 1:1": {"feet", "1:22.5", "Result in feet/inches"},
    "Temperature": {"Celsius to Fahrenheit"},
    "Weight": {"Pounds/Ounces to Kilograms/Grams"},
    "Scale to Another Scale": {"feet", "From 1:22.5", "To 1:22.5"},
}
PAGES = list(SELECTED_AT_START)
MENUS = {"File": ["Exit"], "Help": ["About this Drubin Converter..."]}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, found, seconds=10):
    """Polls found() until it gives something, or fails naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        result = found()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


# ---- The program's accessible objects

def children(node):
    return [child for child in node if child is not None]


def has(node, state):
    """A state as the program reports it now."""
    return node.getState().contains(state)


def action(node, name):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == name:
            return lambda: actions.doAction(index)
    raise Failure(f"{node.name!r} has no {name} action")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Tree:
    """A window's accessible objects with their roles and names, read once:
    a window's controls stay, and the names checked here do not change, so
    only states and texts are asked of the program again. Each object asked
    for over D-Bus costs a round trip; the whole tree a few hundred."""

    def __init__(self, top):
        self.objects = []  # (object, role, name, index of its parent or None)
        self._read(top, None)

    def _read(self, node, parent):
        for child in children(node):
            self.objects.append((child, child.getRole(), child.name, parent))
            self._read(child, len(self.objects) - 1)

    def _inside(self, index, container):
        while index is not None:
            if index == container:
                return True
            index = self.objects[index][3]
        return False

    def find(self, role=None, name=None, within=None, where=lambda index: True):
        """The objects with this role and name below the object numbered `within`."""
        return [index for index, (_, role_, name_, parent) in enumerate(self.objects)
                if (role is None or role_ == role) and (name is None or name_ == name)
                and (within is None or self._inside(parent, within)) and where(index)]

    def one(self, role, name, within=None):
        found = self.find(role, name, within)
        check(len(found) == 1, f"{len(found)} {role} named {name!r}, expected one")
        return found[0]

    def node(self, index):
        return self.objects[index][0]

    def role(self, index):
        return self.objects[index][1]

    def name(self, index):
        return self.objects[index][2]

    def in_drop_down_list(self, index):
        """Whether the object is a part of a drop-down list, such as the list it opens."""
        parent = self.objects[index][3]
        return parent is not None and (self.role(parent) == pyatspi.ROLE_COMBO_BOX or
                                       self.in_drop_down_list(parent))

    def focused(self, within):
        """The object below `within` that has the keyboard, or None."""
        found = self.find(within=within,
                          where=lambda index: has(self.node(index), pyatspi.STATE_FOCUSED))
        return found[0] if found else None


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def window(app, name):
    app.clear_cache()  # windows come and go
    for node in children(app):
        try:
            if node.getRole() == pyatspi.ROLE_FRAME and node.name == name and has(
                    node, pyatspi.STATE_SHOWING):
                return node
        except Exception:  # a window that went away meanwhile, such as the splash
            continue
    return None


# ---- The checks

def check_splash(app):
    splash = Tree(wait_for("the splash", lambda: window(app, "Loading Drubin Converter"), 5))
    labels = {splash.name(index) for index in splash.find(pyatspi.ROLE_LABEL)} - {""}
    for text in ("Drubin", "Converter", "Version 4.2.4"):
        check(text in labels, f"the splash does not say {text!r}: {sorted(labels)}")
    print("a11y: splash 'Loading Drubin Converter' says " + ", ".join(sorted(labels)))


def read_main_window(app):
    tree = Tree(wait_for("the main window", lambda: window(app, "Drubin Converter"), 15))
    pages = {tree.name(index): index for index in tree.find(pyatspi.ROLE_FILLER)
             if tree.name(index) in SELECTED_AT_START}
    check(set(pages) == set(PAGES), f"pages named {sorted(pages)}")
    return tree, pages


def check_main_window(tree, pages):
    check(not tree.find(pyatspi.ROLE_CHECK_BOX), "some option is still announced as a check box")
    tabs = [tree.name(index) for index in tree.find(pyatspi.ROLE_PAGE_TAB)]
    check(tabs == PAGES, f"page tabs {tabs}")

    for caption, selected in SELECTED_AT_START.items():
        page = pages[caption]
        options = tree.find(pyatspi.ROLE_RADIO_BUTTON, within=page)
        check(options, f"no radio buttons on {caption!r}")
        checked = {tree.name(o) for o in options if has(tree.node(o), pyatspi.STATE_CHECKED)}
        check(checked == selected, f"{caption!r} shows {sorted(checked)} selected")

        focusable = tree.find(within=page, where=lambda index: not tree.in_drop_down_list(index)
                              and has(tree.node(index), pyatspi.STATE_FOCUSABLE))
        names = [tree.name(index) for index in focusable]
        check(all(names), f"{caption!r} has a control without a name: {names}")
        twice = {name for name in names if names.count(name) > 1}
        check(not twice, f"{caption!r} has two controls named {sorted(twice)}")
        results = tree.find(pyatspi.ROLE_TEXT, within=page,
                            where=lambda index: tree.name(index).endswith(" result"))
        check(len(results) == 1, f"{caption!r} has {len(results)} result boxes")

    for title, entries in MENUS.items():
        menu = tree.one(pyatspi.ROLE_MENU_ITEM, title)
        popup = tree.find(within=menu, where=lambda index: tree.objects[index][3] == menu)
        check(len(popup) == 1 and tree.name(popup[0]) == title, f"the {title} menu has no name")
        found = [tree.name(index) for index in tree.find(pyatspi.ROLE_MENU_ITEM, within=popup[0])]
        check(found == entries, f"the {title} menu holds {found}")
    print(f"a11y: {len(tree.objects)} accessible objects; every option a radio button, "
          "every page's focusable controls named once, pages and menus named")


def show_page(tree, pages, caption):
    action(tree.node(tree.one(pyatspi.ROLE_PAGE_TAB, caption)), "press")()
    wait_for(caption + " in front", lambda: has(tree.node(pages[caption]), pyatspi.STATE_SHOWING))
    return pages[caption]


def expect_result(tree, page, result_box, expected, how):
    result = tree.node(tree.one(pyatspi.ROLE_TEXT, result_box, page))
    wait_for(f"{result_box!r} to read {expected!r} (it reads {text_of(result)!r})",
             lambda: text_of(result) == expected, 5)
    print(f"a11y: {how} -> {result_box} {expected!r}")


def convert_through_atspi(tree, pages, caption, scale, box, number, result_box, expected):
    page = show_page(tree, pages, caption)
    if scale:
        option = tree.node(tree.one(pyatspi.ROLE_RADIO_BUTTON, scale, page))
        action(option, "press")()
        wait_for(scale + " selected", lambda: has(option, pyatspi.STATE_CHECKED))
        scales = [tree.name(index) for index in tree.find(
            pyatspi.ROLE_RADIO_BUTTON, within=page, where=lambda index: tree.name(index)
            .startswith("1:") and has(tree.node(index), pyatspi.STATE_CHECKED))]
        check(scales == [scale], f"scales shown selected: {scales}")
    tree.node(tree.one(pyatspi.ROLE_TEXT, box, page)).queryEditableText().setTextContents(number)
    action(tree.node(tree.one(pyatspi.ROLE_PUSH_BUTTON, "Convert", page)), "press")()
    expect_result(tree, page, result_box, expected,
                  f"{caption}: {number}{', ' + scale if scale else ''}, Convert, through AT-SPI")


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "80", *names],
                   check=True, timeout=10)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=10)


def expect_focus(tree, page, role, name, checked=None):
    def right():
        index = tree.focused(page)
        return index is not None and tree.role(index) == role and tree.name(index) == name and (
            checked is None or has(tree.node(index), pyatspi.STATE_CHECKED) == checked)

    def where():
        index = tree.focused(page)
        return "nothing on the page" if index is None else repr(tree.name(index))
    try:
        wait_for(f"the keyboard on {name!r}", right, 5)
    except Failure:
        raise Failure(f"the keyboard is on {where()}, not on {name!r}") from None


def convert_by_keyboard(tree, pages):
    # From the scale page, two pages back by keys; page entry puts the
    # keyboard in the first box.
    metric = pages["Metric to Feet and Inches"]
    keys("ctrl+Prior", "ctrl+Prior")
    expect_focus(tree, metric, pyatspi.ROLE_TEXT, "Metric length")
    typed("1000")
    keys("Tab")  # into the unit group at its selected option, not at its first
    expect_focus(tree, metric, pyatspi.ROLE_RADIO_BUTTON, "cm", checked=True)
    keys("Down")
    expect_focus(tree, metric, pyatspi.ROLE_RADIO_BUTTON, "mm", checked=True)
    for unit in ("meters", "cm"):
        option = tree.node(tree.one(pyatspi.ROLE_RADIO_BUTTON, unit, metric))
        check(not has(option, pyatspi.STATE_CHECKED), f"{unit} is still shown selected beside mm")
    keys("Tab")
    expect_focus(tree, metric, pyatspi.ROLE_RADIO_BUTTON, "inches", checked=True)
    keys("Left")
    expect_focus(tree, metric, pyatspi.ROLE_RADIO_BUTTON, "feet + inches", checked=True)
    keys("Tab")
    expect_focus(tree, metric, pyatspi.ROLE_RADIO_BUTTON, "1/8 inch", checked=True)
    keys("Tab")
    expect_focus(tree, metric, pyatspi.ROLE_PUSH_BUTTON, "Convert")
    keys("space")
    expect_result(tree, metric, "Feet and inches result", "3 feet 3 and 3/8 inches",
                  "Ctrl+PageUp twice, 1000, Tab, Down to mm, Tab, Left to feet + inches, "
                  "Tab, Tab, Space")

    to_metric = pages["Feet and Inches to Metric"]
    keys("ctrl+Next")
    expect_focus(tree, to_metric, pyatspi.ROLE_TEXT, "Feet")
    typed("3")
    keys("Tab")
    typed("3")
    keys("Return")
    expect_result(tree, to_metric, "Metric result", "99.06 centimeters",
                  "Ctrl+PageDown, 3, Tab, 3, Enter")

    # Convert left the keyboard on Clear: Space clears and goes back to the
    # first box; Shift+Tab from there reaches the tab strip, which the tab
    # control reports as its own.
    expect_focus(tree, to_metric, pyatspi.ROLE_PUSH_BUTTON, "Clear")
    keys("space")
    expect_focus(tree, to_metric, pyatspi.ROLE_TEXT, "Feet")
    keys("shift+Tab")
    strip = tree.node(tree.find(pyatspi.ROLE_PAGE_TAB_LIST)[0])
    wait_for("the keyboard on the tab strip", lambda: has(strip, pyatspi.STATE_FOCUSED) or
             has(strip.parent, pyatspi.STATE_FOCUSED), 5)
    print("a11y: Space on Clear, Shift+Tab -> the tab strip")


def check_about_box(app, tree):
    """Help > About, opened through its menu entry's action; OK closes it."""
    action(tree.node(tree.one(pyatspi.ROLE_MENU_ITEM, MENUS["Help"][0])), "press")()
    about = Tree(wait_for("the About box", lambda: window(app, "About This Drubin Converter"), 5))
    buttons = sorted(about.name(index) for index in about.find(pyatspi.ROLE_PUSH_BUTTON))
    check(buttons == ["OK", "System Info..."], f"the About box's buttons are named {buttons}")
    labels = {about.name(index) for index in about.find(pyatspi.ROLE_LABEL)}
    check("Version 4.2.4" in labels, f"the About box does not say its version: {sorted(labels)}")
    action(about.node(about.one(pyatspi.ROLE_PUSH_BUTTON, "OK")), "press")()
    wait_for("the About box to close", lambda: not window(app, "About This Drubin Converter"), 5)
    print("a11y: About box 'About This Drubin Converter' with buttons " + ", ".join(buttons))


def main(pid):
    app = wait_for("the program on the accessibility bus", lambda: application(pid), 15)
    check_splash(app)
    tree, pages = read_main_window(app)
    # A page's controls are made when the page is first shown; a user brings
    # each to the front with its tab.
    for caption in PAGES:
        show_page(tree, pages, caption)
    tree, pages = read_main_window(app)
    check_main_window(tree, pages)
    convert_through_atspi(tree, pages, "Metric to Feet and Inches", None, "Metric length", "100",
                          "Feet and inches result", "39 and 3/8 inches")
    convert_through_atspi(tree, pages, "1:1 to Model RR Scale", "1:87.1", "Full-size length", "40",
                          "Model scale result", "5 and 1/2 inches")
    convert_by_keyboard(tree, pages)
    check_about_box(app, tree)
    action(tree.node(tree.one(pyatspi.ROLE_MENU_ITEM, "Exit")), "press")()


if __name__ == "__main__":
    try:
        main(int(sys.argv[1]))
    except Failure as failure:
        print("a11y: FAILED: " + str(failure), file=sys.stderr)
        sys.exit(1)
