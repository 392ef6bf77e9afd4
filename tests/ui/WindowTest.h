/*
 * Drives the window with key presses and strokes on a drawn two-colour photo, then reads the
 * outcome from the single ZoModel instance or the image view. Helpers build on each other: placing
 * the disc opens the photo, floods the ground and presses Ctrl+Return. Messages a test expects
 * must be claimed through expectMessage, since TearDown fails on leftovers.
 */
#pragma once

#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"
#include "fixtures/WindowBench.h"
#include "model/ZoModel.h"
#include "tools/BrushingTool.h"
#include "ui/ImageView.h"

#include <QPainter>
#include <gmock/gmock.h>

/// The window with a photo of an orange disc on green ground to hand. No dialog may open that the
/// test has not looked at.
class WindowTest : public testing::Test, public WindowBench {
protected:
    static constexpr QSize PhotoSize{240, 180};
    static constexpr QPoint Centre{120, 90};
    static constexpr int Radius = 40;
    static constexpr QPoint OnGround{30, 30};
    static constexpr QColor Ground{40, 140, 70};
    static constexpr QColor Disc{240, 150, 30};

    // The disc stays put whatever the size, so a picture narrower than 160 or lower than 130 clips
    // it.
    static QImage photo(QSize size = PhotoSize)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Ground);
        QPainter painter(&picture);
        // With no outline and no antialiasing, pixels are exactly Ground or Disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Disc);
        painter.drawEllipse(Centre, Radius, Radius);
        return picture;
    }

    static QString photoFile(const QString& name, QSize size = PhotoSize)
    {
        // Qt picks the format from the suffix, so the name needs one, such as .png.
        EXPECT_TRUE(photo(size).save(scratchPath(name)));
        return scratchPath(name);
    }

    static ZoModel& model() { return *ZoModel::instance(); }
    static int alphaAt(QPoint position)
    {
        return qAlpha(model().displayedCutout().pixel(position));
    }
    ViewTab tab() const { return window().imageView()->currentViewTab(); }

    /// Leaves only the disc, once the engine has caught up.
    void floodTheGround() const
    {
        press(Qt::Key_F);
        // A closed loop 15 pixels inside the default PhotoSize, clear of the disc at x 80 to 160,
        // y 50 to 130.
        stroke({{15, 15}, {225, 15}, {225, 165}, {15, 165}, {15, 15}});
    }

    void eraseAt(QPoint position) const
    {
        press(Qt::Key_E);
        stroke({position});
    }

    void placeTheDisc() const
    {
        open(photo());
        floodTheGround();
        press(QKeySequence("Ctrl+Return"));
    }

    void expectMessage(const char* part)
    {
        const QStringList messages = dialogs.takeMessages();
        EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join(" | "));
        // For an empty list value(0) yields an empty string, so a missing message fails here
        // without an out-of-range access.
        EXPECT_THAT(messages.value(0).toStdString(), testing::HasSubstr(part));
    }

    // An override in a derived fixture must call this one to keep the check.
    void TearDown() override { EXPECT_EQ(dialogs.takeMessages().join(" | ").toStdString(), ""); }

    DialogAnswers dialogs;
};
