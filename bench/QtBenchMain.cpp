// Entry of the benchmarks that paint: Qt on the offscreen platform, in a scratch working
// directory, so that a view's settings and planner files never land where it was started.
// Built with ORV_BENCH_SCALE_FACTOR, the screen has that device pixel ratio (set before Qt
// starts, as a desktop sets it).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ORV_BENCH_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", ORV_BENCH_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    char dir[] = "/tmp/orv-bench-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
