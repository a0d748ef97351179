#pragma once

#include <gtest/gtest.h>

#include "tests/cases/page_case.h"

// Runs a page's arithmetic, as its descriptor binds it to the page's texts,
// on a case's choices and typed texts, and expects the texts the case shows.
// Every text the case does not type starts empty, but the result box, which
// holds an earlier result that Convert replaces.
void ExpectConversion(const PageCase& row);

class PageArithmetic : public ::testing::TestWithParam<PageCase> {};
