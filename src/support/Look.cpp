/*
 * Sets the look of the whole application in one call and supplies pictures sharp enough for dense
 * screens. applyLook() installs a Fusion-based style, a dark palette, the window icon and a style
 * sheet read from the resources; it needs a QApplication that already exists. Widgets then ask the
 * style for hints, standard icons and disabled pictures, and whatever the style does not answer
 * itself goes on to Fusion. screenPixmap() and makeProminent() stand apart from that and work on
 * one picture or one widget at a time.
 */
#include "support/Look.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include <map>
#include <utility>

namespace {

/// Fusion, with our own pictures in dialogs, none on their buttons, and disabled icons that
/// fade into a dark ground instead of turning pale on it.
class QuietStyle : public QProxyStyle {
public:
    QuietStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        // Etching draws a light copy of disabled text behind it, which would show up as a bright
        // ghost on the dark window colour.
        case SH_EtchDisabledText:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // Built on the first call and kept. Several roles share one picture, so warning and
        // critical boxes look alike, as do information and question boxes. A new entry needs a PNG
        // of that name under :/style.
        static const std::map<StandardPixmap, const char*> ours = {
            {SP_MessageBoxWarning, "warning"},
            {SP_MessageBoxCritical, "warning"},
            {SP_MessageBoxInformation, "information"},
            {SP_MessageBoxQuestion, "information"},
            {SP_ArrowBack, "back"},
            {SP_ArrowForward, "forward"},
            {SP_FileDialogToParent, "up"},
            {SP_FileDialogNewFolder, "new_folder"},
            {SP_FileDialogListView, "list"},
            {SP_FileDialogDetailedView, "details"},
            {SP_ComputerIcon, "computer"},
            {SP_DriveHDIcon, "computer"},
            {SP_DirIcon, "folder"},
            {SP_DirHomeIcon, "folder"},
            {SP_FileIcon, "file"}};
        const auto found = ours.find(icon);
        // Roles without an entry keep Fusion's icon, so the table need not be complete.
        return found == ours.end() ? QProxyStyle::standardIcon(icon, option, widget)
                                   : QIcon(QStringLiteral(":/style/%1.png").arg(found->second));
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override
    {
        if (mode != QIcon::Disabled)
            return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        // The painter works on a copy; the pixmap passed in belongs to the caller and stays as it
        // was.
        QPixmap faded = pixmap;
        QPainter painter(&faded);
        // DestinationIn keeps the picture's own colours and multiplies its alpha by that of the
        // fill. The fill's black therefore never shows; only its alpha of 85 out of 255 counts,
        // which is one third. An opaque pixel goes from 255 to 85, one at 120 goes to 40, and a
        // transparent one stays transparent.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(faded.rect(), QColor(0, 0, 0, 85));
        return faded;
    }
};

/// Dark and nearly neutral, so that the photo is the brightest and most colourful thing on screen.
QPalette graphitePalette()
{
    const std::pair<QPalette::ColorRole, QRgb> colours[] = {{QPalette::Window, 0x29292b},
                                                            {QPalette::WindowText, 0xe6e6e9},
                                                            {QPalette::Base, 0x1e1e20},
                                                            {QPalette::AlternateBase, 0x252527},
                                                            {QPalette::Text, 0xe6e6e9},
                                                            {QPalette::PlaceholderText, 0xa3a3a9},
                                                            {QPalette::Button, 0x38383b},
                                                            {QPalette::ButtonText, 0xe6e6e9},
                                                            {QPalette::Light, 0x4b4b4f},
                                                            {QPalette::Midlight, 0x414144},
                                                            {QPalette::Mid, 0x3a3a3d},
                                                            {QPalette::Dark, 0x1a1a1b},
                                                            {QPalette::Shadow, 0x0c0d0f},
                                                            {QPalette::Highlight, 0x2f7df0},
                                                            {QPalette::HighlightedText, 0xffffff},
                                                            {QPalette::Link, 0x62adff},
                                                            {QPalette::ToolTipBase, 0x38383b},
                                                            {QPalette::ToolTipText, 0xe6e6e9}};
    constexpr QRgb DisabledText = 0x717177;

    QPalette palette;
    // Without a group, setColor() sets the role for the active, inactive and disabled states
    // together. The disabled text colours must therefore come after this loop, or it would
    // overwrite them. The values carry no alpha byte, which does no harm, as QColor ignores alpha
    // when built from a QRgb and makes the colour opaque.
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, DisabledText);
    return palette;
}

QString styleSheet()
{
    QFile file(QStringLiteral(":/style/snapquilt.qss"));
    // If the resource cannot be opened the result is an empty string, and the application simply
    // runs without a style sheet.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QPixmap screenPixmap(const QString& name)
{
    // The file of exactly this name is loaded just for its size, and the icon then picks the
    // density. A picture 24 pixels wide on a screen of ratio 2 is asked for at size 24 and can
    // come back with 48 pixels across.
    return QIcon(name).pixmap(QPixmap(name).size(), qApp->devicePixelRatio());
}

void applyLook()
{
    // The application takes ownership of the style. It goes first because a change of style can
    // reset the palette, which would undo the one set next.
    QApplication::setStyle(new QuietStyle);
    QApplication::setPalette(graphitePalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/snapquilt.png")));
    qApp->setStyleSheet(styleSheet());
}

void makeProminent(QWidget* button)
{
    // This is only a dynamic property, so the look comes from a style sheet rule that matches it.
    // Set it before the button is first shown, since a widget already styled does not pick up a
    // changed property by itself.
    button->setProperty("prominent", true);
}
