#include "FontWarmUp.h"

#include "Fonts.h"
#include "Images.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

// Short enough that a piece at a new size (its engines and fallback face
// included) stays well inside a slice.
constexpr qsizetype PieceLength = 4;

} // namespace

FontWarmUp::FontWarmUp(QList<Text> texts, QStringList pictures, int sliceMs, QObject *parent)
    : QObject(parent)
    , m_sliceMs(sliceMs)
{
    QStringList families;
    for (const Text &text : std::as_const(texts))
        if (!text.family.isEmpty() && !families.contains(text.family)) {
            families << text.family;
            m_pieces.append({NoFace, text.family});
        }
    for (const Text &text : std::as_const(texts)) {
        if (text.characters.isEmpty())
            continue;
        for (qsizetype at = 0; at < text.characters.size(); at += PieceLength)
            m_pieces.append({m_texts.size(), text.characters.mid(at, PieceLength)});
        m_texts << text;
    }
    for (const QString &picture : std::as_const(pictures))
        m_pieces.append({Picture, picture});
    // A zero timer runs once the events already queued are done: idle time.
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &FontWarmUp::runSlice);
}

FontWarmUp *FontWarmUp::startOnce(QWidget *window, QList<Text> texts, QStringList pictures)
{
    static bool started = false;
    if (started || !window)
        return nullptr;
    started = true;
    auto *warmUp = new FontWarmUp(std::move(texts), std::move(pictures), DefaultSliceMs, window);
    warmUp->startAfterFirstFrame(window);
    return warmUp;
}

QFont FontWarmUp::drawnFont(const Text &text)
{
    if (text.family.isEmpty())
        return text.font;
    QFont font = Fonts::named(text.family, text.font.pixelSize());
    font.setWeight(text.font.weight());
    font.setStyle(text.font.style());
    return font;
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
    // Drawn once, it is kept for the run: the page that shows it finds it.
    if (piece.face == Picture) {
        Images::named(piece.text);
        return;
    }
    // Raster drawing, as the window's: its glyph caches are the window's too.
    if (m_canvas.isNull())
        m_canvas = QImage(256, 32, QImage::Format_RGB32);
    QPainter painter(&m_canvas);
    const Text &text = m_texts.at(piece.face);
    painter.setFont(drawnFont(text));
    if (text.everyPlace) {
        for (QChar character : piece.text)
            for (int quarter = 0; quarter < 4; ++quarter)
                painter.drawText(QPointF(quarter / 4.0, 24), QString(character));
    } else {
        painter.drawText(QPointF(0, 24), piece.text);
    }
    // The font as resolved for the canvas holds its engines, fallback faces
    // and glyphs: kept, Qt's font cache does not free them while the app idles.
    if (m_held.size() == piece.face)
        m_held << painter.font();
}

} // namespace platform
