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

// The spinner and the text, in white on the dark panel that the cover paints.
QWidget *newPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("progressPanel"));
    new ActivityIndicator(panel);
    auto *label = new QLabel(panel);
    // Font and colour set, not a style sheet: polishing one at every showing
    // cost the pages under it.
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return panel;
}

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
{
    m_panel = newPanel(this);
    m_spinner = m_panel->findChild<ActivityIndicator *>();
    m_label = m_panel->findChild<QLabel *>();
    m_label->setText(detailText);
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
