/*
 * Turns a tree of variants into bytes and back, for the types listed in TypeCode. A value is a
 * type code, a null flag and its content; maps and lists contain further values, so writer and
 * reader call themselves. Pictures bypass the stream and go to its device as PNG. Faults are kept
 * in the stream's status, where the first one stays. The caller has to check it, because
 * readVariant() returns a value even after a fault.
 */
#include "document/VariantStream.h"

#include "document/PngWriting.h"
#include "picture/PictureReading.h"

#include <QBitmap>
#include <QDataStream>
#include <QIODevice>
#include <QPainterPath>
#include <QVariant>

#include <cmath>

namespace {

// These numbers stand in the files, so they must not change. The underlying type makes each four
// bytes long and lets the reader hold a number that is not listed.
enum class TypeCode : quint32 {
    Bool = 1,
    Int = 2,
    Double = 6,
    Map = 8,
    List = 9,
    String = 10,
    RectF = 20,
    PointF = 26,
    Color = 67,
    Image = 70,
    Bitmap = 73,
    User = 127, ///< The type's name follows.
};

constexpr char PolygonTypeName[] = "QPolygonF";
constexpr char PathTypeName[] = "QPainterPath";

class VariantWriter {
public:
    explicit VariantWriter(QDataStream& stream)
        : m_stream(stream)
    {}

    void write(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            begin(TypeCode::Bool) << value.toBool();
            break;
        case QMetaType::Int:
            begin(TypeCode::Int) << value.toInt();
            break;
        // A float is stored as a double and comes back as one.
        case QMetaType::Float:
        case QMetaType::Double:
            begin(TypeCode::Double) << value.toDouble();
            break;
        case QMetaType::QVariantMap:
            writeMap(value.toMap());
            break;
        case QMetaType::QVariantList:
            writeList(value.toList());
            break;
        case QMetaType::QString:
            begin(TypeCode::String) << value.toString();
            break;
        case QMetaType::QRectF:
            begin(TypeCode::RectF) << value.toRectF();
            break;
        case QMetaType::QPointF:
            begin(TypeCode::PointF) << value.toPointF();
            break;
        case QMetaType::QColor:
            begin(TypeCode::Color) << value.value<QColor>();
            break;
        case QMetaType::QImage:
            writePicture(TypeCode::Image, value.value<QImage>());
            break;
        case QMetaType::QBitmap:
            writePicture(TypeCode::Bitmap, value.value<QBitmap>().toImage());
            break;
        case QMetaType::QPolygonF:
            begin(TypeCode::User) << PolygonTypeName << value.value<QPolygonF>();
            break;
        default:
            // QPainterPath has no constant in QMetaType, so it cannot be a case label. Any other
            // type, and an invalid variant too, makes the writing fail.
            if (value.metaType() == QMetaType::fromType<QPainterPath>())
                begin(TypeCode::User) << PathTypeName << value.value<QPainterPath>();
            else
                m_stream.setStatus(QDataStream::WriteFailed);
        }
    }

private:
    // Starts a value; the content follows on the returned stream. A true bool takes six bytes: 00
    // 00 00 01 for the code, 00 for the flag and 01.
    QDataStream& begin(TypeCode code)
    {
        constexpr qint8 NotNull = 0;
        return m_stream << code << NotNull;
    }

    void writeMap(const QVariantMap& map)
    {
        begin(TypeCode::Map) << quint32(map.size());
        // Goes from the last key to the first. end() holds no entry, so the step back comes before
        // the use.
        for (auto entry = map.end(); entry != map.begin();) {
            --entry;
            m_stream << entry.key();
            write(entry.value());
        }
    }

    void writeList(const QVariantList& list)
    {
        begin(TypeCode::List) << quint32(list.size());
        for (const QVariant& item : list)
            write(item);
    }

    void writePicture(TypeCode code, const QImage& picture)
    {
        begin(code) << qint32(!picture.isNull());
        // writePng() needs a picture that is not null. After a fault the stream itself writes
        // nothing more, but its device would still take a PNG.
        if (picture.isNull() || m_stream.status() != QDataStream::Ok)
            return;

        if (!writePng(*m_stream.device(), picture))
            m_stream.setStatus(QDataStream::WriteFailed);
    }

    QDataStream& m_stream;
};

/// Collections grow as their items arrive and stop at the first fault, so a false count costs
/// nothing.
class VariantReader {
public:
    explicit VariantReader(QDataStream& stream)
        : m_stream(stream)
    {}

    QVariant readValue(int depth)
    {
        constexpr int DeepestNesting = 16;
        const auto code = read<TypeCode>();
        read<qint8>(); // The null flag: a null value is written out like any other.
        // The outermost value has depth 0, so a value may lie inside 16 containers but not 17. The
        // limit bounds the recursion, and with it the stack.
        if (!require(depth <= DeepestNesting))
            return {};

        switch (code) {
        case TypeCode::Bool:
            return read<bool>();
        case TypeCode::Int:
            return read<qint32>();
        case TypeCode::Double:
            return readNumber();
        case TypeCode::Map:
            return readMap(depth);
        case TypeCode::List:
            return readList(depth);
        case TypeCode::String:
            return read<QString>();
        case TypeCode::RectF:
            // The braces matter: they fix the reading order from left to right, which parentheses
            // would leave open. readPoint() relies on the same rule.
            return QRectF{readNumber(), readNumber(), readNumber(), readNumber()};
        case TypeCode::PointF:
            return readPoint();
        case TypeCode::Color:
            return readColour();
        case TypeCode::Image:
            return readImage();
        case TypeCode::Bitmap:
            return QBitmap::fromImage(readImage());
        case TypeCode::User:
            return readUserType();
        }
        // A code that is not listed ends here, as does the 0 that reading past the end gives.
        require(false);
        return {};
    }

private:
    bool good() const { return m_stream.status() == QDataStream::Ok; }

    // Answers whether all has gone well so far, not only whether the condition holds: after an
    // earlier fault the answer is false even for a true condition.
    bool require(bool condition)
    {
        if (!condition)
            m_stream.setStatus(QDataStream::ReadCorruptData);
        return good();
    }

    template <typename Value>
    Value read()
    {
        Value value{};
        m_stream >> value;
        return value;
    }

    double readNumber()
    {
        const auto number = read<double>();
        return require(std::isfinite(number)) ? number : 0;
    }

    QPointF readPoint() { return {readNumber(), readNumber()}; }

    QVariantMap readMap(int depth)
    {
        QVariantMap map;
        for (auto left = read<quint32>(); left > 0 && good(); --left) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed.
            const auto key = read<QString>();
            map.insert(key, readValue(depth + 1));
        }
        return map;
    }

    QVariantList readList(int depth)
    {
        QVariantList list;
        for (auto left = read<quint32>(); left > 0 && good(); --left)
            list.append(readValue(depth + 1));
        return list;
    }

    QColor readColour()
    {
        // A streamed QColor begins with a byte for its colour model, which is checked before
        // QColor takes it over. Peeking leaves the byte in place. As uchar, 0xFF is 255 and
        // refused, where -1 would pass. At the end of the data the 0 stays and passes, and reading
        // the colour then reports the fault.
        char model = 0;
        m_stream.device()->peek(&model, 1);
        return require(uchar(model) <= QColor::Hsl) ? read<QColor>() : QColor();
    }

    QImage readImage()
    {
        // A 0 stands for a null picture and is no fault; an announced picture that cannot be
        // decoded is one.
        if (read<qint32>() == 0)
            return {};
        // No length is stored, so the next value is read from wherever readPicture() leaves the
        // device.
        const QImage picture = readPicture(*m_stream.device(), "png");
        require(!picture.isNull());
        return picture;
    }

    QVariant readUserType()
    {
        const auto name = read<QByteArray>();
        // The stored name includes its closing null, so "QPolygonF" arrives as ten bytes.
        // qstrcmp() stops at that null, where comparing whole arrays would find a difference.
        if (qstrcmp(name.constData(), PolygonTypeName) == 0)
            return readPolygon();
        if (qstrcmp(name.constData(), PathTypeName) == 0)
            return QVariant::fromValue(readPath());
        require(false);
        return {};
    }

    QPolygonF readPolygon()
    {
        QPolygonF polygon;
        for (auto left = read<quint32>(); left > 0 && good(); --left)
            polygon.append(readPoint());
        return polygon;
    }

    QPainterPath readPath()
    {
        QPainterPath path;
        // Signed and wide, to hold any 32-bit count and still fall below zero when a curve takes
        // more elements than are left.
        qint64 left = read<quint32>();
        // An empty path is stored as its count alone, without the two numbers that otherwise
        // follow the elements.
        if (left == 0)
            return path;

        while (left > 0 && good())
            left -= readPathStep(path);
        // A move and a curve make four elements: 4, 3, 0. With a false count of 3 the steps give
        // 3, 2, -1, and the path is refused.
        require(left == 0);
        read<qint32>(); // Where the last subpath starts, which rebuilding the path has found.
        path.setFillRule(read<qint32>() == Qt::WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
        return path;
    }

    /// Answers how many elements the step took.
    int readPathStep(QPainterPath& path)
    {
        const auto type = read<qint32>();
        const QPointF point = readPoint();
        if (type == QPainterPath::CurveToElement) {
            // A curve is three elements: the first control point, then the second and the end
            // point, each with a type of its own. The second is read into a variable so that it
            // surely comes before the end point.
            const QPointF control = readCurveData();
            path.cubicTo(point, control, readCurveData());
            return 3;
        }
        if (type == QPainterPath::MoveToElement)
            path.moveTo(point);
        else if (require(type == QPainterPath::LineToElement))
            path.lineTo(point);
        return 1;
    }

    QPointF readCurveData()
    {
        require(read<qint32>() == QPainterPath::CurveToDataElement);
        return readPoint();
    }

    QDataStream& m_stream;
};

} // namespace

void writeVariant(QDataStream& stream, const QVariant& value)
{
    VariantWriter(stream).write(value);
}

QVariant readVariant(QDataStream& stream)
{
    return VariantReader(stream).readValue(0);
}
