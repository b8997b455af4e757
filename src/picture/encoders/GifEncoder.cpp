/*
 * Writes a picture as a single-frame GIF through giflib. The picture is reduced to a palette, with
 * one index set aside for transparency when some pixel is not fully opaque (the matte is passed on
 * to that reduction), and a colour map is built from the palette. giflib's output callback then
 * sends bytes to the QIODevice through a GifSink, which records the first refused write so that
 * fail() can report the device's reason ahead of giflib's. The handle's deleter closes the encoder
 * when a step throws, while the normal path releases the handle to EGifCloseFile.
 */
#include "picture/encoders/GifEncoder.h"

#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncoderInput.h"
#include "picture/encoders/GifPalette.h"
#include "picture/encoders/GifTransparency.h"

#include <QIODevice>
#include <QImage>
#include <gif_lib.h>
#include <memory>

namespace {

struct GifSink {
    QIODevice* device = nullptr;
    // Empty means that no write has been refused so far.
    BothLanguages error;  // the first refused write, if any
};

int writeGifBytes(GifFileType* gif, const GifByteType* data, int size)
{
    auto* sink = static_cast<GifSink*>(gif->UserData);
    // Once a write has failed, every later callback returns 0 without touching the device, so the
    // recorded reason stays the first one.
    if (!sink->error.isEmpty())
        return 0;
    if (!writeToDevice(*sink->device, reinterpret_cast<const char*>(data), size, sink->error))
        return 0;
    // Returning size tells giflib that all its bytes were taken; writeToDevice has already looped
    // over partial writes.
    return size;
}

// Closes the encoder on every path where the normal close has not run.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        // The close's error is ignored because this runs only on paths that are already throwing.
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The reason for a failed call: the device's own words when the device
// refused the bytes, giflib's otherwise.
[[noreturn]] void fail(const GifSink& sink, int code)
{
    if (!sink.error.isEmpty())
        throw EncodeError(sink.error);
    // GifErrorString gives null for a code it does not know, and the message then shows the number
    // instead.
    const char* reason = GifErrorString(code);
    throw EncodeError(BothLanguages::of(lt::GifNotWritten)
                          .arg(reason ? BothLanguages::same(QString::fromLatin1(reason)) : BothLanguages::of(lt::LibraryErrorNumber).arg(code)));
}

// A colour map for the palette, padded with black to the power of two the
// format needs (at least two entries).
std::unique_ptr<ColorMapObject, MapDeleter> makeColorMap(const std::vector<QRgb>& palette)
{
    // Doubles from 2 until the palette fits, so 5 colours give 8 entries and 1 colour gives 2.
    int size = 2;
    while (size < int(palette.size()))
        size *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map)
        throw EncodeError(lt::NoMemoryForGifColours);
    for (int i = 0; i < size; ++i) {
        // Entries past the palette get 0, which is black.
        const QRgb c = i < int(palette.size()) ? palette[std::size_t(i)] : 0;
        map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
        map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
        map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
    }
    return map;
}

}  // namespace

void writeGif(const QImage& picture, QIODevice& device, QRgb matte)
{
    const QImage image = encoderInputWithAlpha(picture);
    // Checked before the palette reduction, so an oversized picture fails before that work is
    // done.
    if (image.width() > MaxGifSide || image.height() > MaxGifSide)
        throw EncodeError(BothLanguages::of(lt::TooLargeForGif)
                              .arg(image.width())
                              .arg(image.height())
                              .arg(MaxGifSide));

    // encoderInputWithAlpha returns an alpha format only when some pixel is not fully opaque.
    const bool transparent = image.hasAlphaChannel();
    // Stays NO_TRANSPARENT_COLOR for an opaque picture, and the control block below is skipped.
    int transparentIndex = NO_TRANSPARENT_COLOR;
    PalettedPicture paletted;
    if (transparent) {
        TransparentPalettedPicture reduced = reduceWithTransparency(image, matte);
        paletted = std::move(reduced.paletted);
        transparentIndex = reduced.transparentIndex;
    } else {
        paletted = reduceToPalette(image);
    }
    const auto map = makeColorMap(paletted.palette);

    GifSink sink;
    sink.device = &device;
    int code = 0;
    // The sink becomes giflib's user data, which writeGifBytes reads back on each call.
    GifHandle gif(EGifOpen(&sink, writeGifBytes, &code));
    if (!gif)
        fail(sink, code);

    // A transparent index needs a graphics control extension, which only GIF89a has.
    if (transparent)
        EGifSetGifVersion(gif.get(), true);
    // Uses the colour map's bit depth as the colour resolution, background index 0, and the map as
    // the global colour table.
    if (EGifPutScreenDesc(gif.get(), paletted.width, paletted.height, map->BitsPerPixel, 0, map.get()) == GIF_ERROR)
        fail(sink, gif->Error);
    if (transparent) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        // No delay and no disposal; the block exists only to name the transparent index.
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(sizeof extension), extension) == GIF_ERROR)
            fail(sink, gif->Error);
    }
    // One image covering the whole screen from 0,0, not interlaced and with no local map, so it
    // uses the global one.
    if (EGifPutImageDesc(gif.get(), 0, 0, paletted.width, paletted.height, false, nullptr) == GIF_ERROR)
        fail(sink, gif->Error);
    // Indices are stored row after row, so each step moves the pointer ahead by one width.
    GifPixelType* row = paletted.indices.data();
    for (int y = 0; y < paletted.height; ++y, row += paletted.width) {
        if (EGifPutLine(gif.get(), row, paletted.width) == GIF_ERROR)
            fail(sink, gif->Error);
    }

    // The close writes the trailer and frees the encoder whatever it reports;
    // it does not report a refused trailer, so the sink is asked as well.
    if (EGifCloseFile(gif.release(), &code) == GIF_ERROR || !sink.error.isEmpty())
        fail(sink, code);
}

void writeGif(const QImage& picture, QIODevice& device) { writeGif(picture, device, qRgb(255, 255, 255)); }
