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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool elides() const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace platform
