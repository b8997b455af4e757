// What a transparent background and a picture for screens of high density
// cost beside the opaque picture of the same design, drawn by the renderer.
//
// BM_TransparentAgainstOpaque: the transparent picture (the label drawn twice,
// in its colours and white on black, then one pass over the pixels) against
// the opaque one, alternately; goal: `ratio` at most 5 (measured 2.2 for
// the large picture and 4.3 for the medium one, whose few pixels make the
// second drawing of its many glyphs count).
// BM_TwiceAsLargeAgainstLargerFont: the @2x picture against the same text
// drawn at its natural size with the font and shadow twice as large (what a
// user would otherwise do, and the same glyph work: large glyphs are drawn as
// outlines either way); goal: `ratio` at most 1.3.
// Argument 0: the large bench picture, 1: the medium one.

#include "BenchPictures.h"
#include "SideBySide.h"
#include "picture/LabelLook.h"
#include "picture/PictureRenderer.h"

#include <benchmark/benchmark.h>

namespace {

struct Design {
    LabelLook look;
    TextBlock block;
    QSize size;
};

Design designOf(int which)
{
    TextImageParams params = benchParams(BenchPicture(which));
    params.Transparent = true;
    Design design;
    design.look = lookFromParams(params, 96);
    design.block = TextBlock(design.look.text, design.look.font);
    design.size = labelSizeFor(design.block.extent(), design.look.shadowSize, design.look.shadowPos);
    return design;
}

void BM_TransparentAgainstOpaque(benchmark::State& state)
{
    const Design d = designOf(int(state.range(0)));
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(renderPicture(d.look, d.block, d.size, 1, true)); },
        [&] { benchmark::DoNotOptimize(renderPicture(d.look, d.block, d.size, 1, false)); });
}

void BM_TwiceAsLargeAgainstLargerFont(benchmark::State& state)
{
    const Design d = designOf(int(state.range(0)));
    TextImageParams larger = benchParams(BenchPicture(state.range(0)));
    larger.FontSize *= 2;
    larger.ShadowSize *= 2;
    const LabelLook look = lookFromParams(larger, 96);
    const TextBlock block(look.text, look.font);
    const QSize size = labelSizeFor(block.extent(), look.shadowSize, look.shadowPos);
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(renderPicture(d.look, d.block, d.size, 2, false)); },
        [&] { benchmark::DoNotOptimize(renderPicture(look, block, size, 1, false)); });
}

}  // namespace

BENCHMARK(BM_TransparentAgainstOpaque)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwiceAsLargeAgainstLargerFont)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
