/*
 * Makes city buttons that share one styled, hidden QPushButton. Each button holds a reference to
 * the shared look and, when painted, passes its own option to that look, which draws it with the
 * hidden button's style.
 */
#include "CityButtons.h"

#include "platform/Fonts.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QStyleOptionButton>

namespace pickers {

std::shared_ptr<const CityButtonLook> CityButtonLook::shared()
{
    // Held by the buttons only: no widget outlives the application.
    static std::weak_ptr<const CityButtonLook> kept;
    // lock() gives null once the last holder is gone, and a new look is then made.
    std::shared_ptr<const CityButtonLook> look = kept.lock();
    if (!look) {
        look = std::make_shared<const CityButtonLook>();
        kept = look;
    }
    return look;
}

CityButtonLook::CityButtonLook()
    : m_styled(std::make_unique<QPushButton>())
{
    m_styled->setStyleSheet(QStringLiteral("QPushButton { color: black; background: white; "
                                           "border: 1px solid rgb(237, 237, 237); border-radius: 3px; }"));
    // A widget is normally polished when first shown; this one never is, so its style sheet has to
    // be applied here.
    m_styled->ensurePolished();
}

CityButtonLook::~CityButtonLook() = default;

void CityButtonLook::draw(const QStyleOptionButton &option, QPainter *painter) const
{
    // The hidden button is passed as the widget so that its style sheet rules are the ones
    // matched.
    m_styled->style()->drawControl(QStyle::CE_PushButton, &option, painter, m_styled.get());
}

CityButton::CityButton(std::shared_ptr<const CityButtonLook> look, QWidget *parent)
    : QPushButton(parent)
    , m_look(std::move(look))
{
}

void CityButton::paintEvent(QPaintEvent *)
{
    // What QPushButton paints, by the style of the styled button.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    m_look->draw(option, &painter);
}

QPushButton *makeCityButton(QWidget *parent, qreal opacity)
{
    auto *button = new CityButton(CityButtonLook::shared(), parent);
    button->setFont(platform::Fonts::system(16));
    // Full opacity skips the effect, which would make Qt render the button through an offscreen
    // pixmap.
    if (opacity < 1) {
        auto *effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(opacity);
        button->setGraphicsEffect(effect);
    }
    return button;
}

int cityButtonWidth(int SW)
{
    // The 90 is the width left over for margins and gaps: a screen 320 wide gives 230 / 3, cut to
    // 76.
    return (SW - 90) / 3;
}

} // namespace pickers
