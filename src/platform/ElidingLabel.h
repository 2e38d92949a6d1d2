#pragma once

#include <QLabel>

namespace platform {

// A one-line label that ends its text with "…" where it does not fit, as the
// phone's labels do, instead of cutting it at an edge. Wrapped and rich texts
// are drawn as any label draws them. text() is always the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    Qt::TextElideMode elideMode() const { return m_elideMode; }
    void setElideMode(Qt::TextElideMode mode);

    // The text as it is drawn at the present width.
    QString shownText() const;
    // The width of the whole text on one line, measured once per font and text.
    int textAdvance() const;

    // Draws a one-line text in this colour whatever style sheet a page above
    // sets, without a style sheet of its own (one per label makes building
    // and polishing rows slow). Wrapped or rich text takes it as its palette.
    void setTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsOneLine() const;
    bool elides() const;

    QColor m_textColor;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace platform
