#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace platform {

// The process's font set-up, done in idle time once a window has drawn its
// first frame: each font draws the characters it is given into a small
// image, a piece at a time, so that the font engines, the fallback faces of
// the characters and their glyphs are there before the first page that asks
// for them; then the pictures named are drawn into those the app keeps for
// the run (platform::Images). It works in slices of about `sliceMs` of the
// main thread (at least one piece each), so that a tap meanwhile waits one
// slice at most.
class FontWarmUp : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultSliceMs = 1;

    // A font as a page asks for it and the characters drawn in it. A family
    // named is asked for as platform::Fonts::named asks, at the size and
    // weight of `font`: what it is drawn in is this machine's answer. A glyph
    // is kept drawn at each quarter of a pixel it falls on; text that a page
    // draws at every place (a list's times, prices and captions, row after
    // row) has each character drawn at all four.
    struct Text
    {
        QFont font;
        QString characters;
        bool everyPlace = false;
        QString family;
    };

    // The families the texts name are looked up first, each once for the
    // process.
    FontWarmUp(QList<Text> texts, QStringList pictures = {}, int sliceMs = DefaultSliceMs, QObject *parent = nullptr);

    // The process's one warm-up, started after `window`'s first frame and
    // owned by it; later calls do nothing and give null.
    static FontWarmUp *startOnce(QWidget *window, QList<Text> texts, QStringList pictures = {});

    // The font a text is drawn in here, as a page asking for it gets it.
    static QFont drawnFont(const Text &text);

    // Waits for `window` to paint, then works until every piece is drawn;
    // once started, later calls do nothing.
    void startAfterFirstFrame(QWidget *window);

    int piecesDone() const { return m_done; }
    int pieceCount() const { return int(m_pieces.size()); }
    bool isFinished() const { return m_done == pieceCount(); }

signals:
    // After each slice, with the pieces drawn so far.
    void sliceDone(int piecesDone);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A few characters of one text (its face), a family to look up (no
    // face) or a picture to draw.
    struct Piece
    {
        qsizetype face;
        QString text;
    };
    static constexpr qsizetype NoFace = -1;
    static constexpr qsizetype Picture = -2;

    void runSlice();
    void drawPiece(const Piece &piece);

    QList<Text> m_texts; // those with characters, by face
    QList<Piece> m_pieces;
    int m_sliceMs;
    int m_done = 0;
    bool m_started = false;
    QPointer<QWidget> m_window;
    QTimer m_idle;
    QImage m_canvas;
    QList<QFont> m_held; // the faces as drawn, in order: they keep what was set up
};

} // namespace platform
