#include "engine/ui/TextBlock.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace skyvale {
namespace {

/// What players type: a name in one script among words of the other, and an emoji.
const QString Mixed = "علي Ann 😀 ";
const QString English = "Bob Ann 😀 ";
const QString Arabic = "علي سارة 😀 ";
/// The same without the emoji, whose colour font is measured afresh in every layout.
const QString MixedLetters = "علي Ann ";
const QString EnglishLetters = "Bob Ann ";
const QString ArabicLetters = "علي سارة ";

QString Repeated(const QString& piece, int units)
{
    QString text;
    while (text.size() + piece.size() <= units)
        text += piece;
    return text;
}

/// A wrapped text as a chat log or a long question lays it out, from nothing.
void LayOut(benchmark::State& state, const QString& piece)
{
    const QString text = Repeated(piece, int(state.range(0)));
    const TextStyle style{.font = "Noto Sans", .size = 28, .width = 640, .alignByDirection = true};
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(TextBlock(text, style).Extent());
}

/// What 20 such texts hold on to, laid out and painted once: what they take of the heap, which the process keeps
/// whether or not it is in use.
void Memory(benchmark::State& state)
{
    const TextStyle style{.font = "Noto Sans", .size = 28, .width = 640, .alignByDirection = true};
    QImage canvas(720, 1280, QImage::Format_RGB32);
    const auto used = [] {
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd);
    };
    // The fonts' own caches fill first.
    {
        QPainter painter(&canvas);
        TextBlock(Repeated(Mixed, 4000), style).Paint(painter, {0, 0}, Qt::white, 1);
    }
    for ([[maybe_unused]] auto _ : state) {
        const double before = used();
        std::vector<std::unique_ptr<TextBlock>> blocks;
        for (int block = 0; block < 20; ++block) {
            // Each different, so that none can lean on another.
            blocks.push_back(std::make_unique<TextBlock>(QString::number(block) + Repeated(Mixed, 4000), style));
            QPainter painter(&canvas);
            blocks.back()->Paint(painter, {0, 0}, Qt::white, 1);
        }
        state.counters["held_MB"] = (used() - before) / 1e6;
    }
}

/// A field of one line as a keystroke finds it: laid out again with one more letter, and the caret put after it.
void Keystroke(benchmark::State& state, const QString& piece)
{
    const QString text = Repeated(piece, int(state.range(0)));
    const TextStyle style{.font = "Noto Sans", .size = 28, .wrap = false, .width = 600};
    for ([[maybe_unused]] auto _ : state) {
        const TextBlock block(text, style);
        benchmark::DoNotOptimize(block.CaretX(int(text.size())));
    }
}

BENCHMARK_CAPTURE(LayOut, Mixed, Mixed)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOut, English, English)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOut, Arabic, Arabic)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOut, MixedLetters, MixedLetters)->Arg(250)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOut, EnglishLetters, EnglishLetters)->Arg(250)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOut, ArabicLetters, ArabicLetters)->Arg(250)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, Mixed, Mixed)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, English, English)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, MixedLetters, MixedLetters)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, EnglishLetters, EnglishLetters)->Arg(250)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skyvale
