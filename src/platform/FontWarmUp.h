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
// first frame: each of the given fonts draws the sample text into a small
// image, a piece at a time, so that the font engines, the fallback faces of
// the characters and their glyphs are there before the first page that asks
// for them; so does a picture's text in each of the families the app's SVG
// pictures name. It works in slices of about `sliceMs` of the main thread
// (at least one piece each), so that a tap meanwhile waits one slice at most.
class FontWarmUp : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultSliceMs = 1;

    FontWarmUp(QList<QFont> fonts, QStringList pictureFamilies, const QString &sample, int sliceMs = DefaultSliceMs,
               QObject *parent = nullptr);

    // The process's one warm-up, started after `window`'s first frame and
    // owned by it; later calls do nothing and give null.
    static FontWarmUp *startOnce(QWidget *window, QList<QFont> fonts, QStringList pictureFamilies,
                                 const QString &sample);

    // Waits for `window` to paint, then works until every piece is drawn;
    // once started, later calls do nothing.
    void startAfterFirstFrame(QWidget *window);

    int piecesDone() const { return m_done; }
    int pieceCount() const;
    bool isFinished() const { return m_done == pieceCount(); }

signals:
    // After each slice, with the pieces drawn so far.
    void sliceDone(int piecesDone);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runSlice();
    void drawPiece(int index);
    void drawPicture(qsizetype picture, const QString &family, const QString &text);

    QList<QFont> m_fonts;
    QStringList m_pictureFamilies;
    QList<QString> m_pieces; // the sample cut into short texts
    int m_sliceMs;
    int m_done = 0;
    bool m_started = false;
    QPointer<QWidget> m_window;
    QTimer m_idle;
    QImage m_canvas;
    QList<QFont> m_held; // the fonts as drawn, one a face and picture family: they keep what was set up
};

} // namespace platform
