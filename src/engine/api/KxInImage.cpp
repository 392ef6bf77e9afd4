/*
 * Builds the status images that callers hold as handles, one status byte per pixel.
 * KxNewStatusImage checks the size, lets the KxInImage constructor allocate undecided statuses,
 * has takeOpacity exclude the pixels whose alpha is not the format's full value, and then gives
 * the image to the library. The library's list owns it from then on, and the handle is a plain
 * pointer to it.
 */
#include "engine/api/KxInImage.h"

#include "engine/api/CallFrame.h"
#include "engine/api/ClientPicture.h"
#include "engine/base/Colour.h"

using namespace kestrix;

namespace {

/// Lets a caller wrap the memory as an indexed picture with 32-bit aligned rows.
constexpr int RowAlignment = 4;

/// False when the arguments describe no picture.
template <typename Pixel>
bool excludeTranslucent(const KxInImage& image, int bytesPerLine, const std::uint8_t* pixels,
                        int fullAlpha)
{
    const auto picture = clientPicture<Pixel>(image.width, image.height, bytesPerLine, pixels);
    const IndexRect area = picture.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        std::transform(picture.row(row), picture.row(row) + area.cols(), image.pixelView().row(row),
                       [fullAlpha](Pixel pixel) {
                           return pixel.alpha() == fullAlpha ? KxStatusUndecided : KxStatusExcluded;
                       });
    }
    return !picture.isEmpty();
}

bool takeOpacity(const KxInImage& image, int bytesPerLine, int format, const std::uint8_t* pixels)
{
    switch (format) {
    case KxFormatColour8:
        return excludeTranslucent<Colour8>(image, bytesPerLine, pixels, 255);
    case KxFormatColour16:
        return excludeTranslucent<Colour16>(image, bytesPerLine, pixels, 65535);
    case KxFormatColour16Half:
        // The match is exact, so here an alpha of 65535 is excluded just as 0 is, and only 32768
        // stays undecided.
        return excludeTranslucent<Colour16>(image, bytesPerLine, pixels, 32768);
    default:
        // For other formats `pixels` is not read, and every status stays undecided.
        return true;
    }
}

} // namespace

KxInImage::KxInImage(int columns, int rows)
    : KxImage{columns, rows, (columns + RowAlignment - 1) / RowAlignment * RowAlignment,
              KxFormatByte, nullptr}
{
    // Rows are padded to a multiple of four bytes: 5 columns give (5 + 3) / 4 * 4 = 8. The padded
    // plane is local, but m_pixelView shares its memory and so keeps `pixels` valid.
    const BytePlane paddedRows({0, 0, height - 1, bytesPerLine - 1}, KxStatusUndecided);
    m_pixelView = paddedRows.view({0, 0, height - 1, width - 1});
    pixels = paddedRows.row(0);
}

KxImage* KxNewStatusImage(KxLibrary* library, int width, int height, int bytesPerLine, int format,
                          const std::uint8_t* pixels)
{
    KxImage* handle = nullptr;
    const auto create = [&] {
        if (!isUsableSize(width, height))
            return KxErrBadArgument;
        auto image = std::make_unique<KxInImage>(width, height);
        if (!takeOpacity(*image, bytesPerLine, format, pixels))
            return KxErrBadArgument;
        // The list holds pointers to the images, so the handle stays valid when the vector grows.
        handle = library->statusImages.emplace_back(std::move(image)).get();
        return KxOk;
    };
    withLibrary(library, [&] { return attempt(create); });
    return handle;
}

KxResult KxDeleteStatusImage(KxImage* image)
{
    return KxSigned<KxImage>::isAlive(image) ? KxOk : KxErrBadImage;
}
