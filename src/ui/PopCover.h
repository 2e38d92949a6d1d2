#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

namespace ui {

// The dark cover of the pop-ups: a window-sized child of the key window's
// overlay layer (the layer the loading overlay lives on) holding one panel
// in its middle. Taps on the cover go nowhere unless someone connects
// clicked(); they never reach the screen below.
class PopCover : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(qreal panelScale READ panelScale WRITE setPanelScale)

public:
    static constexpr qreal DefaultAlpha = 0.3;

    // On the key window's overlay layer, or inside host when given (a
    // pop-up that is itself full screen). Takes the panel; it keeps the
    // size it has and stays centred.
    explicit PopCover(QWidget *panel, QWidget *host = nullptr, qreal alpha = DefaultAlpha);

    // Where pop-ups go: the key window's overlay layer, null without a key window.
    static QWidget *overlayHost();

    QWidget *panel() const { return m_panel; }
    QColor coverColor() const { return m_color; }

    qreal panelScale() const { return m_scale; }
    void setPanelScale(qreal scale);

    // The panel grows from 0.6 of its size to its size with a spring.
    void springIn();
    // Gone at once: hidden now, deleted with the panel on a later turn.
    void remove();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();

    QPointer<QWidget> m_panel;
    QSize m_panelSize;
    QColor m_color;
    qreal m_scale = 1.0;
};

} // namespace ui
