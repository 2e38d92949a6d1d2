#include "ProgressOverlay.h"

#include "ActivityIndicator.h"
#include "Animations.h"
#include "Window.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

QPointer<ProgressOverlay> s_current;

constexpr int PanelPadding = 20;
constexpr int SpinnerSide = 37;
constexpr int TextGap = 12;
constexpr int MinPanelWidth = 110;
constexpr qreal PanelRadius = 8;

} // namespace

ProgressOverlay *ProgressOverlay::show(const QString &detailText)
{
    hide(false);
    Window *window = Window::keyWindow();
    if (!window)
        return nullptr;
    s_current = new ProgressOverlay(window->overlayLayer(), detailText);
    s_current->present();
    return s_current;
}

void ProgressOverlay::hide(bool animated)
{
    if (ProgressOverlay *overlay = s_current.data()) {
        s_current.clear();
        overlay->dismiss(animated);
    }
}

ProgressOverlay *ProgressOverlay::current()
{
    return s_current.data();
}

ProgressOverlay::ProgressOverlay(QWidget *host, const QString &detailText)
    : Cover(host, coverColor())
    , m_panel(new QWidget(this))
    , m_spinner(new ActivityIndicator(m_panel))
    , m_label(new QLabel(detailText, m_panel))
{
    m_panel->setObjectName(QStringLiteral("progressPanel"));
    // Font and colour set, and the panel painted by the cover, without a
    // style sheet: polishing one at every showing cost the pages under it.
    QFont font = m_label->font();
    font.setPixelSize(14);
    m_label->setFont(font);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    m_label->setAlignment(Qt::AlignCenter);
    m_spinner->startAnimating();
    layoutPanel();
}

QString ProgressOverlay::detailText() const
{
    return m_label->text();
}

void ProgressOverlay::dismiss(bool animated)
{
    m_spinner->stopAnimating();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    Animations::animate(animated, fade, "opacity", 0.0, [this] { remove(); });
}

// The dark panel with rounded corners under the spinner and the text.
void ProgressOverlay::paintEvent(QPaintEvent *event)
{
    Cover::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(m_panel->geometry()), PanelRadius, PanelRadius);
    painter.fillPath(panel, panelColor());
}

// The cover keeps the panel centred; only its size and insides are ours.
void ProgressOverlay::layoutPanel()
{
    const int textWidth = qMax(m_label->sizeHint().width(), MinPanelWidth - 2 * PanelPadding);
    const int panelWidth = textWidth + 2 * PanelPadding;
    const int panelHeight = PanelPadding + SpinnerSide + TextGap + m_label->sizeHint().height() + PanelPadding;
    addCentered(m_panel, QSize(panelWidth, panelHeight));
    m_spinner->setGeometry((panelWidth - SpinnerSide) / 2, PanelPadding, SpinnerSide, SpinnerSide);
    m_label->setGeometry(PanelPadding, PanelPadding + SpinnerSide + TextGap, textWidth, m_label->sizeHint().height());
}

} // namespace platform
