#include "support/Look.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace {

/// Dark and nearly neutral, so that the photo is the brightest and most colourful thing on screen.
QPalette graphitePalette()
{
    const std::pair<QPalette::ColorRole, QRgb> colours[] = {{QPalette::Window, 0x25282e},
                                                            {QPalette::WindowText, 0xe3e6ec},
                                                            {QPalette::Base, 0x1b1d22},
                                                            {QPalette::AlternateBase, 0x22252a},
                                                            {QPalette::Text, 0xe3e6ec},
                                                            {QPalette::PlaceholderText, 0x9aa2b1},
                                                            {QPalette::Button, 0x32363e},
                                                            {QPalette::ButtonText, 0xe3e6ec},
                                                            {QPalette::Light, 0x444a55},
                                                            {QPalette::Midlight, 0x3b4049},
                                                            {QPalette::Mid, 0x353941},
                                                            {QPalette::Dark, 0x17191d},
                                                            {QPalette::Shadow, 0x0c0d0f},
                                                            {QPalette::Highlight, 0x2f7df0},
                                                            {QPalette::HighlightedText, 0xffffff},
                                                            {QPalette::Link, 0x62adff},
                                                            {QPalette::ToolTipBase, 0x32363e},
                                                            {QPalette::ToolTipText, 0xe3e6ec}};
    constexpr QRgb DisabledText = 0x6b7280;

    QPalette palette;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, DisabledText);
    return palette;
}

QString styleSheet()
{
    QFile file(QStringLiteral(":/style/snapquilt.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QPixmap screenPixmap(const QString& name)
{
    return QIcon(name).pixmap(QPixmap(name).size(), qApp->devicePixelRatio());
}

void applyLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(graphitePalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/snapquilt.png")));
    qApp->setStyleSheet(styleSheet());
}

void makeProminent(QWidget* button)
{
    button->setProperty("prominent", true);
}
