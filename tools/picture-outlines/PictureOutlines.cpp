#include "PictureOutlines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace tools {

namespace {

// The renderer lays a text out at 100 pixels and scales it down: outlines
// taken at that size and scaled are the shapes it fills.
constexpr int LayoutPixels = 100;

QString number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString pathData(const QPainterPath &path)
{
    QStringList parts;
    const auto point = [](const QPainterPath::Element &e) { return number(e.x) + QLatin1Char(' ') + number(e.y); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                parts << QStringLiteral("Z");
            parts << QLatin1Char('M') + point(e);
        } else if (e.isLineTo()) {
            parts << QLatin1Char('L') + point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            parts << QLatin1Char('C') + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1)) + QLatin1Char(' ')
                         + point(path.elementAt(i + 2));
            i += 2;
        }
    }
    if (!parts.isEmpty())
        parts << QStringLiteral("Z");
    return parts.join(QLatin1Char(' '));
}

struct Words
{
    qsizetype from = 0; // the <text> element's place in the file
    qsizetype to = 0;
    QString path;
    QString words;
};

Words outline(const QXmlStreamAttributes &attributes, const QString &words)
{
    QFont font;
    font.setFamilies({attributes.value(QLatin1String("font-family")).toString()});
    font.setPixelSize(LayoutPixels);
    font.setBold(attributes.value(QLatin1String("font-weight")) == QLatin1String("bold"));
    font.setStyleStrategy(QFont::PreferOutline);
    const qreal size = attributes.value(QLatin1String("font-size")).toDouble();
    const qreal scale = size / LayoutPixels;
    qreal x = attributes.value(QLatin1String("x")).toDouble();
    const qreal y = attributes.value(QLatin1String("y")).toDouble();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(words) * scale;
    const auto anchor = attributes.value(QLatin1String("text-anchor"));
    if (anchor == QLatin1String("middle"))
        x -= advance / 2;
    else if (anchor == QLatin1String("end"))
        x -= advance;
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, 0), font, words);
    QPainterPath placed;
    for (int i = 0; i < glyphs.elementCount(); ++i) {
        const QPainterPath::Element e = glyphs.elementAt(i);
        const QPointF at(x + e.x * scale, y + e.y * scale);
        if (e.isMoveTo())
            placed.moveTo(at);
        else if (e.isLineTo())
            placed.lineTo(at);
        else if (e.isCurveTo() && i + 2 < glyphs.elementCount()) {
            const QPainterPath::Element c2 = glyphs.elementAt(i + 1), end = glyphs.elementAt(i + 2);
            placed.cubicTo(at, QPointF(x + c2.x * scale, y + c2.y * scale), QPointF(x + end.x * scale, y + end.y * scale));
            i += 2;
        }
    }
    QString fill = attributes.value(QLatin1String("fill")).toString();
    if (fill.isEmpty())
        fill = QStringLiteral("#000000");
    return {0, 0,
            QStringLiteral("<path d=\"%1\" fill=\"%2\"/>").arg(pathData(placed), fill.toHtmlEscaped()), words.simplified()};
}

} // namespace

QByteArray outlined(const QByteArray &svg)
{
    const QString text = QString::fromUtf8(svg);
    QList<Words> found;
    bool hasTitle = false;
    qsizetype rootEnd = -1;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (rootEnd < 0)
            rootEnd = reader.characterOffset();
        if (reader.name() == QLatin1String("title"))
            hasTitle = true;
        if (reader.name() != QLatin1String("text"))
            continue;
        // The element starts at the last "<text" before where its start tag ends.
        const qsizetype from = text.lastIndexOf(QLatin1String("<text"), reader.characterOffset() - 1);
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString words = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        Words w = outline(attributes, words);
        w.from = from;
        w.to = reader.characterOffset();
        found << w;
    }
    if (reader.hasError() || rootEnd < 0)
        return {};
    if (found.isEmpty())
        return svg;
    QString result = text;
    for (qsizetype i = found.size() - 1; i >= 0; --i)
        result.replace(found[i].from, found[i].to - found[i].from, found[i].path);
    if (!hasTitle) {
        QStringList words;
        for (const Words &w : std::as_const(found))
            if (!w.words.isEmpty())
                words << w.words;
        result.insert(rootEnd, QStringLiteral("<title>%1</title>").arg(words.join(QLatin1Char(' ')).toHtmlEscaped()));
    }
    return result.toUtf8();
}

} // namespace tools
