#pragma once

#include "tests/cases/page_case.h"
#include "tests/pages/page_test.h"

// A case of the shared tables made the way a user makes it: the page's tab
// clicked, its options clicked, its boxes typed and its list picked, then
// Convert; the boxes then show what the case says, and the focus is where
// the page puts it.
class PageConversion : public PageRowTest<PageCase> {};
