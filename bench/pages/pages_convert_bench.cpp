#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion_state.h"
#include "main_window/form1.h"
#include "platform/index_tab.h"

// What one Convert click costs on each page of the real Form1: reading the
// boxes, the page's arithmetic, writing the boxes back and moving the focus.
namespace {

struct PageInput {
    const char* name;
    int page;
    const char* convertButton;
    const char* resultBox;
    std::vector<std::pair<const char*, int>> options;
    // Texts the conversion leaves as they are, so that every click does the same work.
    std::vector<std::pair<const char*, const char*>> texts;
    // Two lengths taken in turn, so the result box changes and is repainted.
    const char* changingBox;
    std::pair<const char*, const char*> changingTexts;
};

const std::vector<PageInput> kPages{
    {"MetricToFeetInches",
     0,
     "BtnConvert",
     "OutputValue",
     {},
     {{"InputValue", "100"}},
     "InputValue",
     {"100", "101"}},
    {"FeetInchesToMetric",
     1,
     "BtnConvert2",
     "OutputValue2",
     {},
     {{"InputFeet", "5"}, {"InputInches", "6"}},
     "InputInches",
     {"6", "7"}},
    {"FullSizeToScale",
     2,
     "BtnConvert3",
     "OutputValue3",
     {{"ToScale", 11}, {"OutUnits2", 0}},
     {{"Input3", "1000"}, {"CustomScale", "87.1"}},
     "Input3",
     {"1000", "1001"}},
    {"ScaleToFullSize",
     3,
     "BtnConvert5",
     "OutputValue5",
     {{"FromScale", 2}, {"OutUnits", 3}},
     {{"Input5", "5.5"}},
     "Input5",
     {"5.5", "6.5"}},
    {"Temperature",
     4,
     "BtnConvert4",
     "OutputValue4",
     {},
     {{"InputTemp", "37"}},
     "InputTemp",
     {"37", "38"}},
    {"Weight",
     5,
     "BtnConvert6",
     "OutputValue6",
     {},
     {{"LargeMass", "3"}, {"SmallMass", "4"}},
     "SmallMass",
     {"4", "5"}},
    {"ScaleToScale",
     6,
     "BtnConvert7",
     "OutputValue7",
     {{"ConvertFromScale", 2}, {"ConvertToScale", 11}},
     {{"Input6", "10"}, {"CustomScaleTo", "48"}},
     "Input6",
     {"10", "11"}},
};

void ShowPage(Form1& form, const PageInput& input) {
    platform::Window& window = form.window();
    window.indexTab("vsIndexTab1").setCurrentIndex(input.page);
    for (const auto& [array, index] : input.options) {
        window.options(array).select(index);
    }
    for (const auto& [box, text] : input.texts) {
        window.textBox(box)->setText(text);
    }
    QApplication::processEvents();
}

// A page that shows no result was not measured doing its work.
void CheckResultShown(benchmark::State& run, Form1& form, const PageInput& input) {
    if (form.window().textBox(input.resultBox)->text().isEmpty()) {
        run.SkipWithError("the page shows no result");
    }
}

// The click alone, as a handler call: the boxes already hold what it writes.
void Click(benchmark::State& run, Form1& form, const PageInput& input) {
    ShowPage(form, input);
    QPushButton* convert = form.window().button(input.convertButton);
    for (auto _ : run) {
        convert->click();
    }
    CheckResultShown(run, form, input);
}

// A new length, the click and the repaint of the boxes it changed.
void ClickAndRepaint(benchmark::State& run, Form1& form, const PageInput& input) {
    ShowPage(form, input);
    QPushButton* convert = form.window().button(input.convertButton);
    QLineEdit* changing = form.window().textBox(input.changingBox);
    const QString texts[] = {input.changingTexts.first, input.changingTexts.second};
    int next = 0;
    for (auto _ : run) {
        changing->setText(texts[next]);
        convert->click();
        QApplication::processEvents();
        next = 1 - next;
    }
    CheckResultShown(run, form, input);
}

}  // namespace

int main(int argc, char** argv) {
    // Measured off screen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    Globals state;
    Form1 form(state, nullptr);
    form.window().show();
    for (const PageInput& input : kPages) {
        benchmark::RegisterBenchmark(
            (std::string("Convert/") + input.name).c_str(),
            [&form, &input](benchmark::State& run) { Click(run, form, input); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("ConvertAndRepaint/") + input.name).c_str(),
            [&form, &input](benchmark::State& run) { ClickAndRepaint(run, form, input); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
