#include "ProgressOverlay.h"

#include "ActivityIndicator.h"
#include "Animations.h"
#include "Window.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace platform {

namespace {

QPointer<ProgressOverlay> s_current;

constexpr int PanelPadding = 20;
constexpr int SpinnerSide = 37;
constexpr int TextGap = 12;
constexpr int MinPanelWidth = 110;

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
    m_panel->setStyleSheet(QStringLiteral("#progressPanel { background: rgba(0, 0, 0, 204); border-radius: 8px; }"
                                          "QLabel { color: white; font-size: 14px; }"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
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

// The cover keeps the panel centred; only its size and insides are ours.
void ProgressOverlay::layoutPanel()
{
    m_panel->ensurePolished(); // the text's size comes from the style sheet
    const int textWidth = qMax(m_label->sizeHint().width(), MinPanelWidth - 2 * PanelPadding);
    const int panelWidth = textWidth + 2 * PanelPadding;
    const int panelHeight = PanelPadding + SpinnerSide + TextGap + m_label->sizeHint().height() + PanelPadding;
    addCentered(m_panel, QSize(panelWidth, panelHeight));
    m_spinner->setGeometry((panelWidth - SpinnerSide) / 2, PanelPadding, SpinnerSide, SpinnerSide);
    m_label->setGeometry(PanelPadding, PanelPadding + SpinnerSide + TextGap, textWidth, m_label->sizeHint().height());
}

} // namespace platform
