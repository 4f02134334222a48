// One transition frame of each style next to a plain QPainter::drawImage of
// the same picture, at 1920x1080 and at the preview's size.
//   bench_transitions [benchmark flags]

#include "playback/TransitionFrames.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace {

// Indexed by the benchmark argument: Arg(0) is 1920x1080 and Arg(1) is 512x384.
const QSize Sizes[] = {{1920, 1080}, {512, 384}};

// Makes a deterministic pattern in which the seed shifts the red and green channels, so seeds 1
// and 7 give two different pictures of the same size; with seed 7, x=250 has red (257 & 0xFF) = 1.
QImage picture(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be written as a QRgb
        // array.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

void plainDraw(benchmark::State &state)
{
    const QSize size = Sizes[state.range(0)];
    const QImage next = picture(size, 7);
    QImage target(size, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is made and ended inside the loop, so its setup and teardown are timed as
        // well.
        QPainter painter(&target);
        painter.drawImage(0, 0, next);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void transitionFrame(benchmark::State &state, int style)
{
    const QSize size = Sizes[state.range(0)];
    QImage shown = picture(size, 1);
    const QImage next = picture(size, 7);
    // a steps 4, 8, ... 96 and back to 4 (96 % 96 + 4), giving 24 transition stages that never
    // reach 0 or 100.
    int a = 0;
    for (auto _ : state) {
        a = a % 96 + 4;
        // Reading constBits keeps the frame's result from being optimized away.
        benchmark::DoNotOptimize(TransitionFrames::frame(style, shown, next, a).constBits());
    }
}

} // namespace

BENCHMARK(plainDraw)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(transitionFrame, blend, TransitionFrames::AlphaBlend)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(transitionFrame, hwipe, TransitionFrames::HorizontalWipe)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(transitionFrame, vwipe, TransitionFrames::VerticalWipe)->Arg(0)->Arg(1);
// Supplies main, so these benchmarks take only benchmark flags.
BENCHMARK_MAIN();
