#pragma once

#include <QCoreApplication>

class QImage;

/// Saves the masking work itself as pictures, apart from any composition.
class MaskingExports {
    Q_DECLARE_TR_FUNCTIONS(FileHandler)

public:
    /// Saves the model's trimap beside its picture's file, and says how that went.
    static void saveTrimapSlot();

    /// Asks for a name, proposing one beside `originalName`, and saves the cut-out as an opaque PNG
    /// over a chequerboard.
    static void exportCutout(const QImage& cutout, const QString& originalName = {});
};
