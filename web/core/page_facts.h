#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"

// The converter pages as the browser page shows them, taken from the pages'
// descriptions: the same controls, captions and spoken names as the window's,
// never written again, in the language in use. A control is named by the window's control it stands
// for; a caption that follows the choices names the label that shows it.

struct BoxFacts {
    std::string control;
    std::string label;                 // what names it on the page
    std::string labelControl;          // the window's label that shows that, or empty
    std::string spoken;                // what a screen reader calls it
    std::vector<std::string> entries;  // a list's entries as the core reads them; empty for a box
    std::vector<std::string> shownEntries;  // the same as the list shows them
    std::string selected;                   // a list's entry at first
};

struct OptionFacts {
    int index;
    std::string caption;
    std::string family;  // a scale's family ("HO"), empty for any other option
    std::string spoken;
};

struct CustomBoxFacts {
    std::string control;
    std::string label;  // the caption of the custom option: "1:"
    std::string spoken;
    std::string hint;
};

struct GroupFacts {
    std::string array;
    std::string legend;
    std::string legendControl;         // the window's frame or label that shows the legend
    std::vector<OptionFacts> options;  // in Index order
    int selected;                      // on entry to the page
    std::optional<CustomBoxFacts> customBox;
};

struct NoteFacts {
    std::string control;
    std::string text;
};

struct PageFacts {
    int index;                                 // the tab number
    std::string name;                          // its address: "to-scale"
    std::vector<std::string> formerAddresses;  // "1-1-to-model-rr-scale"
    std::string tab;
    std::vector<BoxFacts> boxes;     // boxes and lists, in the order Convert reads them
    std::vector<GroupFacts> groups;  // in the order they are made
    std::vector<NoteFacts> notes;
    std::string convert;  // the Convert button
    std::string convertCaption;
    std::string result;  // the result box
    std::string resultSpoken;
};

std::vector<PageFacts> PagesFacts();

struct CaptionFacts {
    std::string control;
    std::string text;
};

// The captions of a page that follow its choices.
std::vector<CaptionFacts> CaptionsOf(const PageDescriptor& page, const Globals& choices);
