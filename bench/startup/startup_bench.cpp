// The start-up's own costs on Qt's offscreen platform: building and showing
// the splash and the main window, and the CPU that the splash's wait uses.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/conversion_state.h"
#include "main_window/form1.h"
#include "platform/services.h"
#include "shell/startup/splash.h"
#include "shell/startup/splash_wait.h"

namespace {

// Destroyed windows go at the next turn of the event loop; let them go, so
// that every iteration starts from the same state.
void DeleteUnloadedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BuildAndShowMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        Globals globals;
        Form1 form1(globals, nullptr);
        form1.window().show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form1.window().widget());
    }
    DeleteUnloadedWindows();
}
BENCHMARK(BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);

void BuildAndShowSplash(benchmark::State& state) {
    for (auto _ : state) {
        startup::Splash splash;
        splash.setVersionText("Version 4.2.4");
        splash.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(splash.window());
    }
    DeleteUnloadedWindows();
}
BENCHMARK(BuildAndShowSplash)->Unit(benchmark::kMillisecond);

// Real time against the process's CPU time: the wait should sleep, not spin.
void SplashWaitCpu(benchmark::State& state) {
    startup::Splash splash;
    splash.show();
    const platform::Services services = platform::DesktopServices();
    for (auto _ : state) {
        startup::WaitWhileHandlingEvents(startup::Seconds(0.5), services);
    }
}
BENCHMARK(SplashWaitCpu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
