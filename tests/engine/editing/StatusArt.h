/// Statuses drawn as text, on a session whose analysis the test makes up.
#pragma once

#include "engine/classification/EvClassification.h"
#include "engine/editing/Select.h"
#include "fixtures/Planes.h"

#include <kestrix/kestrix.h>

#include <string>
#include <vector>

using Art = std::vector<std::string>;

class ArtSession : public classification::EvClassification {
public:
    explicit ArtSession(const Art& art, std::uint8_t edgeWidth = 0)
        : EvClassification(Plane<Colour8>(
            {0, 0, static_cast<int>(art.size()) - 1, static_cast<int>(art[0].size()) - 1}))
        , statuses(planeOfText(art, [](char letter) { return Statuses[Letters.find(letter)]; }))
    {
        scaleMap = BytePlane(source.rect(), edgeWidth);
        edgeImage = Plane<classification::EdgePixel>(source.rect(), {100, 100});
        partitionLabels = regionLabels = LabelPlane(source.rect(), 0);
        partitionCount = 10;
    }

    /// Selects where the art has a "#", or everywhere without one.
    void select(const classification::Selection& selection, const Art& brush = {})
    {
        const BytePlane mask = brush.empty()
            ? BytePlane()
            : planeOfText(brush, [](char mark) -> std::uint8_t { return mark == '#'; });
        classification::select(*this, statuses, source.rect(), mask, selection, {});
    }

    Art art() const
    {
        Art lines(statuses.rect().rows());
        for (int row = 0; row < statuses.rect().rows(); ++row) {
            for (int col = 0; col < statuses.rect().cols(); ++col)
                lines[row] +=
                    Letters.at(std::ranges::find(Statuses, statuses(row, col)) - Statuses);
        }
        return lines;
    }

    BytePlane statuses;

private:
    /// Excluded, undecided, keep, delete and blend; then with a forced edge (F, f) or protected (P,
    /// p, x).
    static constexpr std::string_view Letters = " .KDBFfPpx";
    static constexpr std::uint8_t Statuses[] = {0, 1, 2, 4, 8, 0x12, 0x11, 0x22, 0x21, 0x20};
};
