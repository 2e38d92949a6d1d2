#include "FontWarmUp.h"

#include "Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace platform {

namespace {

// Short enough that a piece at a new size (its engines and fallback face
// included) stays well inside a slice.
constexpr qsizetype PieceLength = 4;

} // namespace

FontWarmUp::FontWarmUp(QList<Text> texts, QStringList namedFamilies, QList<Text> pictureWords, int sliceMs,
                       QObject *parent)
    : QObject(parent)
    , m_sliceMs(sliceMs)
{
    for (const QString &family : std::as_const(namedFamilies))
        m_pieces.append({NoFace, family});
    // The pictures' pieces come last: words in a picture drawn after another
    // engine of their face was first made come out a few pixels apart from
    // those drawn before it (the engines share the face), so theirs is made
    // after the fonts' engines, as it is when a page draws a picture.
    for (const QList<Text> *list : {&texts, &pictureWords})
        for (const Text &text : *list) {
            if (text.characters.isEmpty())
                continue;
            for (qsizetype at = 0; at < text.characters.size(); at += PieceLength)
                m_pieces.append({m_faces.size(), text.characters.mid(at, PieceLength)});
            m_faces << text.font;
            if (list == &texts)
                m_fontCount = m_faces.size();
        }
    // A zero timer runs once the events already queued are done: idle time.
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &FontWarmUp::runSlice);
}

FontWarmUp *FontWarmUp::startOnce(QWidget *window, QList<Text> texts, QStringList namedFamilies,
                                  QList<Text> pictureWords)
{
    static bool started = false;
    if (started || !window)
        return nullptr;
    started = true;
    auto *warmUp =
        new FontWarmUp(std::move(texts), std::move(namedFamilies), std::move(pictureWords), DefaultSliceMs, window);
    warmUp->startAfterFirstFrame(window);
    return warmUp;
}

void FontWarmUp::startAfterFirstFrame(QWidget *window)
{
    if (m_started || !window)
        return;
    m_started = true;
    m_window = window;
    // The window itself may be covered by its views: any of them painting
    // is the frame being drawn.
    qApp->installEventFilter(this);
}

bool FontWarmUp::eventFilter(QObject *watched, QEvent *event)
{
    // The first frame is being drawn: the slices start after it, from the loop.
    auto *widget = event->type() == QEvent::Paint ? qobject_cast<QWidget *>(watched) : nullptr;
    if (widget && m_window && widget->window() == m_window) {
        qApp->removeEventFilter(this);
        if (!isFinished())
            m_idle.start();
    }
    return false;
}

void FontWarmUp::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    do
        drawPiece(m_pieces.at(m_done++));
    while (!isFinished() && slice.nsecsElapsed() < m_sliceMs * 1000000LL);
    emit sliceDone(m_done);
    if (isFinished()) {
        m_idle.stop();
        emit finished();
    }
}

void FontWarmUp::drawPiece(const Piece &piece)
{
    // A family this machine lacks costs a fallback search the first time it
    // is named (a page's first opening); its answer is kept for the process.
    if (piece.face == NoFace) {
        Fonts::named(piece.text, 14);
        return;
    }
    // Raster drawing, as the window's: its glyph caches are the window's too.
    if (m_canvas.isNull())
        m_canvas = QImage(256, 32, QImage::Format_RGB32);
    if (piece.face >= m_fontCount)
        return drawPicture(piece.face, piece.text);
    QPainter painter(&m_canvas);
    painter.setFont(m_faces.at(piece.face));
    painter.drawText(QPointF(0, 24), piece.text);
    // The font as resolved for the canvas holds its engines, fallback faces
    // and glyphs: kept, Qt's font cache does not free them while the app idles.
    if (m_held.size() == piece.face)
        m_held << painter.font();
}

// A picture's text asks for its family at a size of its own, whatever the
// size written, and draws from outlines: its font and the fallback faces of
// its characters are what there is to set up.
void FontWarmUp::drawPicture(qsizetype face, const QString &text)
{
    const QFont &asked = m_faces.at(face);
    const QString family = asked.families().value(0);
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"16\">"
                       "<text x=\"0\" y=\"12\" font-family=\"%1\" font-size=\"12\" font-weight=\"%2\">%3</text></svg>")
            .arg(family.toHtmlEscaped(), asked.bold() ? QStringLiteral("bold") : QStringLiteral("normal"),
                 text.toHtmlEscaped());
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(&m_canvas);
    renderer.render(&painter);
    // Its words are laid out at 100 pixels (and scaled down) in a font made
    // for the drawing and let go after; the same font, kept, holds what was
    // set up for them.
    if (m_held.size() == face) {
        QFont font(QApplication::font(), &m_canvas);
        font.setFamilies({family});
        font.setPixelSize(100);
        font.setWeight(asked.bold() ? QFont::Bold : QFont::Normal);
        font.setStyle(QFont::StyleNormal);
        m_held << font;
    }
    QFontMetricsF(m_held.last()).horizontalAdvance(text);
}

} // namespace platform
