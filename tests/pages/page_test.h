#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string_view>

#include "tests/cases/page_case.h"
#include "tests/main_window/form1_fixture.h"

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Form1 shown and active, with a page brought to the front by its tab, as a
// user arrives on it (page entry has run).
class PageTest : public Form1Fixture {
  protected:
    void Open(int page);
    // Selects the entry with this text in InputFraction; "" selects none.
    void PickFraction(std::string_view entry);
    QString Caption(std::string_view label) const;
    // Enter in a box the user has clicked into.
    void PressEnterIn(std::string_view box);
    // How many members of a scale option array (Index 0 .. 11) are selected.
    int SelectedScaleCount(std::string_view array);
    // Opens the case's page, clicks its options and types its texts (or picks
    // its list entry), as a user does before Convert.
    void EnterCase(const PageCase& row);
    // Every box and list shows what the case says it shows after Convert.
    void ExpectShown(const PageCase& row);
};

template <class Row>
class PageRowTest : public PageTest, public ::testing::WithParamInterface<Row> {};
