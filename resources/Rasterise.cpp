// A build step that turns drawings into the pictures that the program carries: name.svg becomes
// name.png at the drawing's own size, and name@2x.png and name@3x.png for denser screens.
//
// Usage: rasterise SOURCE_FOLDER OUTPUT_FOLDER NAME...

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace {

constexpr int DensestScreen = 3;

bool rasterise(const QString& drawing, const QString& outputStem)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid() || !QDir().mkpath(QFileInfo(outputStem).path()))
        return false;

    for (int density = 1; density <= DensestScreen; ++density) {
        QImage picture(renderer.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();

        const QString mark = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
        if (!picture.save(outputStem + mark + ".png"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (!rasterise(QDir(argv[1]).filePath(name + ".svg"), QDir(argv[2]).filePath(name))) {
            qWarning("Could not rasterise %s", argv[i]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
