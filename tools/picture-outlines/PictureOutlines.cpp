/*
 * Turns the text elements of an SVG picture into paths by editing the picture's own string, so
 * that the markup around them stays as written. outlined walks the XML; at a text element readText
 * collects runs of words, settleSpaces fixes their whitespace and outline draws them, in that
 * order, since positions depend on the settled words. The results wait with their offsets and are
 * put in at the end. A non-empty refusal string travels up from any of the steps, and the first
 * one ends the work.
 */
#include "PictureOutlines.h"

#include "TextStyle.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>
#include <QXmlStreamReader>

namespace tools {

namespace {

// The renderer lays a text out at 100 pixels and scales it down: outlines
// taken at that size and scaled are the shapes it fills.
constexpr int LayoutPixels = 100;

// Two decimals without idle zeros: 12.50 gives 12.5 and 3.00 gives 3. The loop stops once the
// point is gone, so 100.00 ends as 100. A value such as -0.004 comes out as 0.
QString number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A QPainterPath has no closing element, so a Z is written before a move that follows another
// contour and once more at the end. An empty path gives an empty string.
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

QString attributes(const QList<QPair<QString, QString>> &list)
{
    QString written;
    for (const auto &[name, value] : list)
        written += QStringLiteral(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
    return written;
}

// A run of words in one style: the <text>'s own characters, or a <tspan>'s.
struct Run
{
    QString element; // "line 3, <tspan>", for what is refused
    TextStyle style;
    QString words;
};

// Whitespace as a renderer takes it: without xml:space="preserve" newlines
// go, tabs are spaces, and spaces are collapsed and trimmed across the runs.
void settleSpaces(QList<Run> &runs, bool preserve)
{
    // Starting as if after a space drops the leading ones. The flag outlives a run, so "LI "
    // followed by " LEI" settles to "LI " and "LEI", with one space between them.
    bool afterSpace = true;
    for (Run &run : runs) {
        QString settled;
        for (QChar c : std::as_const(run.words)) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = preserve ? QLatin1Char(' ') : QChar();
            if (c == QLatin1Char('\t'))
                c = QLatin1Char(' ');
            if (c.isNull() || (!preserve && c == QLatin1Char(' ') && afterSpace))
                continue;
            settled += c;
            afterSpace = c == QLatin1Char(' ');
        }
        run.words = settled;
    }
    // The collapsing above can leave one space at the end of the text. It is taken from the last
    // run, or from an earlier one when the runs after it are empty.
    for (qsizetype i = runs.size() - 1; i >= 0 && !preserve; --i) {
        while (runs[i].words.endsWith(QLatin1Char(' ')))
            runs[i].words.chop(1);
        if (!runs[i].words.isEmpty())
            break;
    }
}

// Returns an empty string when the run can be drawn; font is then set up at LayoutPixels for the
// caller. The characters come last, as looking them up needs the finished font.
QString faceRefusal(const Run &run, const QString &face, QFont *font)
{
    if (run.style.family.isEmpty())
        return QStringLiteral("names no font-family (the words are outlined in \"%1\")").arg(face);
    if (run.style.family != face)
        return QStringLiteral("font-family \"%1\" is not the face the words are outlined in (\"%2\")")
            .arg(run.style.family, face);
    if (run.style.size <= 0)
        return QStringLiteral("names no font-size");
    font->setFamilies({face});
    font->setPixelSize(LayoutPixels);
    font->setWeight(QFont::Weight(run.style.weight));
    // A character the face lacks would come from whatever face stands in.
    font->setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    // Qt meets a request it cannot fulfil with a near match, so what was really chosen is compared
    // with what was asked.
    const QFontInfo info(*font);
    if (info.family() != face || info.weight() != run.style.weight)
        return QStringLiteral("\"%1\" at weight %2 is not installed").arg(face).arg(run.style.weight);
    const QRawFont raw = QRawFont::fromFont(*font);
    for (const char32_t c : run.words.toUcs4())
        if (!raw.supportsCharacter(c))
            return QStringLiteral("\"%1\" (U+%2) is not in \"%3\"")
                .arg(QString::fromUcs4(&c, 1), QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                     face);
    return {};
}

// from and to index the decoded text, not its UTF-8 bytes, and to lies just past the end tag.
struct Words
{
    qsizetype from = 0; // the <text> element's place in the file
    qsizetype to = 0;
    QString paths;
    QString words;
};

// The outlines of a <text>'s runs, each placed where its line puts it.
QString outline(const QList<Run> &runs, const QList<QPair<QString, QString>> &whole, const QString &face,
                QString *refusal)
{
    struct Placed
    {
        QPainterPath path;
        qreal advance = 0;
        const Run *run = nullptr;
    };
    QList<QList<Placed>> lines; // a line is a text chunk: it starts where a place is given
    QPointF at;
    for (const Run &run : runs) {
        const bool placed = run.style.x || run.style.y;
        // The pen: an x or y given replaces that coordinate, and dx and dy are added on top. With
        // x 10 and dx 2 the run starts at 12; with neither it starts where the words before it
        // ended.
        at = QPointF(run.style.x.value_or(at.x()) + run.style.dx.value_or(0),
                     run.style.y.value_or(at.y()) + run.style.dy.value_or(0));
        // Comes before the test for words, because a run without any can still move the pen and
        // open the line for the runs after it.
        if (placed || lines.isEmpty())
            lines.append(QList<Placed>());
        if (run.words.isEmpty())
            continue;
        QFont font;
        if (const QString refused = faceRefusal(run, face, &font); !refused.isEmpty()) {
            *refusal = run.element + QStringLiteral(": ") + refused;
            return {};
        }
        // At font-size 14 the scale is 0.14, so an advance of 250 at the layout size moves the pen
        // by 35.
        const qreal scale = run.style.size / LayoutPixels;
        QPainterPath glyphs;
        glyphs.addText(QPointF(0, 0), font, run.words);
        Placed p{QTransform::fromTranslate(at.x(), at.y()).scale(scale, scale).map(glyphs),
                 QFontMetricsF(font).horizontalAdvance(run.words) * scale, &run};
        at.rx() += p.advance;
        lines.last().append(p);
    }
    QStringList paths;
    for (const QList<Placed> &line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        // The anchor holds for the line as a whole, so the advances are summed before its paths
        // are written, and the first run's anchor decides. With a sum of 60, middle shifts the
        // runs by -30 and end by -60.
        qreal advance = 0;
        for (const Placed &p : line)
            advance += p.advance;
        const QString &anchor = line.first().run->style.anchor;
        const qreal shift = anchor == QLatin1String("middle") ? -advance / 2
                            : anchor == QLatin1String("end")  ? -advance
                                                              : 0;
        // The tag is left open here, so that a lone path can still take the attributes of the
        // whole text.
        for (const Placed &p : line)
            paths << QStringLiteral("<path d=\"%1\"%2").arg(pathData(p.path.translated(shift, 0)),
                                                           attributes(p.run->style.paint));
    }
    if (paths.size() == 1)
        return paths.first() + attributes(whole) + QStringLiteral("/>");
    // Several paths share a group, so that a transform or an opacity applies to them together and
    // an id is written once. When nothing is drawn the result is empty and the text element goes.
    const QString joined = paths.join(QStringLiteral("/>")) + (paths.isEmpty() ? QString() : QStringLiteral("/>"));
    return whole.isEmpty() || paths.isEmpty() ? joined : QStringLiteral("<g%1>%2</g>").arg(attributes(whole), joined);
}

QString elementAt(const QXmlStreamReader &reader)
{
    return QStringLiteral("line %1, <%2>").arg(reader.lineNumber()).arg(reader.name());
}

// Reads a <text> from its start to its end into runs of words.
QString readText(QXmlStreamReader &reader, QList<Run> *runs, bool *preserve)
{
    const QString element = elementAt(reader);
    TextStyle style;
    if (const QString refused = readTextStyle(reader.attributes(), true, &style); !refused.isEmpty())
        return element + QStringLiteral(": ") + refused;
    *preserve = reader.attributes().value(QLatin1String("xml:space")) == QLatin1String("preserve");
    runs->append({element, style, {}});
    // The place belongs to the first run. Words after a child reuse this style and have to go on
    // from the pen, not jump back to the start.
    style.x = style.y = style.dx = style.dy = std::nullopt;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            // Words after a child open a run of their own: A, a child holding B, then C give three
            // runs.
            if (runs->last().element != element)
                runs->append({element, style, {}});
            runs->last().words += reader.text();
            break;
        case QXmlStreamReader::StartElement: {
            const QString child = elementAt(reader) + QStringLiteral(" in <text>");
            if (reader.name() != QLatin1String("tspan"))
                return child + QStringLiteral(" is not handled");
            TextStyle own = style;
            if (const QString refused = readTextStyle(reader.attributes(), false, &own); !refused.isEmpty())
                return child + QStringLiteral(": ") + refused;
            runs->append({child, own, {}});
            // This loop takes the child's end tag as well, so the end tag met by the outer switch
            // is the text's own.
            while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
                if (reader.tokenType() == QXmlStreamReader::StartElement)
                    return elementAt(reader) + QStringLiteral(" in <tspan> is not handled");
                if (reader.tokenType() == QXmlStreamReader::Characters)
                    runs->last().words += reader.text();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            return {};
        default:
            break;
        }
    }
    // Reached when the input breaks off early. The answer is empty all the same, so the caller has
    // to ask the reader for an error.
    return {};
}

} // namespace

Outlined outlined(const QByteArray &svg, const QString &face)
{
    const QString text = QString::fromUtf8(svg);
    QList<Words> found;
    QStringList around; // what each element around the one read sets of words
    bool hasTitle = false;
    qsizetype rootEnd = -1;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // An open element has one entry in around, even an empty one, to keep pushes and pops in
        // step. A text element adds none, as readText takes its end tag.
        if (token == QXmlStreamReader::EndElement && !around.isEmpty())
            around.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (rootEnd < 0)
            rootEnd = reader.characterOffset();
        if (reader.name() == QLatin1String("title"))
            hasTitle = true;
        if (reader.name() != QLatin1String("text")) {
            around << wordsSetAround(reader.attributes());
            continue;
        }
        const QString element = elementAt(reader);
        for (const QString &property : std::as_const(around))
            if (!property.isEmpty())
                return {{}, element + QStringLiteral(": %1 set on an element around it is not handled").arg(property)};
        // The element starts at the last "<text" before where its start tag ends.
        const qsizetype from = text.lastIndexOf(QLatin1String("<text"), reader.characterOffset() - 1);
        const QList<QPair<QString, QString>> whole = wholeTextAttributes(reader.attributes());
        QList<Run> runs;
        bool preserve = false;
        if (const QString refused = readText(reader, &runs, &preserve); !refused.isEmpty())
            return {{}, refused};
        if (reader.hasError())
            break;
        settleSpaces(runs, preserve);
        QString refusal;
        Words w{from, reader.characterOffset(), outline(runs, whole, face, &refusal), {}};
        if (!refusal.isEmpty())
            return {{}, refusal};
        for (const Run &run : std::as_const(runs))
            w.words += run.words;
        w.words = w.words.simplified();
        found << w;
    }
    if (reader.hasError() || rootEnd < 0)
        return {{},
                QStringLiteral("no picture that can be read (line %1: %2)")
                    .arg(reader.lineNumber())
                    .arg(reader.hasError() ? reader.errorString() : QStringLiteral("no element"))};
    if (found.isEmpty())
        return {svg, {}};
    QString result = text;
    // From the last to the first, because a replacement can change the length: with elements at
    // 100 and 300, changing the later one leaves 100 valid.
    for (qsizetype i = found.size() - 1; i >= 0; --i)
        result.replace(found[i].from, found[i].to - found[i].from, found[i].paths);
    if (!hasTitle) {
        QStringList words;
        for (const Words &w : std::as_const(found))
            if (!w.words.isEmpty())
                words << w.words;
        result.insert(rootEnd, QStringLiteral("<title>%1</title>").arg(words.join(QLatin1Char(' ')).toHtmlEscaped()));
    }
    return {result.toUtf8(), {}};
}

} // namespace tools
