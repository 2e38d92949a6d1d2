/*
 * Turns taps on a card's three buttons into notifications on the default centre, so the card needs
 * no link to whoever reacts. Only a name is posted, which means an observer cannot tell from it
 * which card was tapped. The white middle part, backView, has no tap of its own.
 */
#include "AP_BackViewImg.h"

#include "Button.h"

#include "platform/NotificationCenter.h"
#include "platform/Screen.h"

namespace {

void post(const QString &name)
{
    platform::NotificationCenter::defaultCenter().postNotification(name);
}

void roundCorners(QWidget *part, const QString &name)
{
    const int radius = platform::Screen::width() * 5 / 375;
    part->setObjectName(name);
    // A plain QWidget such as backView does not paint a style sheet background without this
    // attribute. The name selector below keeps the style off the part's children.
    part->setAttribute(Qt::WA_StyledBackground);
    part->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: %2px; }").arg(name).arg(radius));
}

} // namespace

AP_BackViewImg::AP_BackViewImg(QWidget *parent)
    : QWidget(parent)
    , m_topView(new ui::Button(this))
    , m_backView(new QWidget(this))
    , m_btnView(new ui::Button(this))
    , m_cancelBnt(new ui::Button(this))
{
    roundCorners(m_topView, QStringLiteral("topView"));
    roundCorners(m_backView, QStringLiteral("backView"));
    roundCorners(m_btnView, QStringLiteral("btnView"));
    roundCorners(m_cancelBnt, QStringLiteral("cancelBnt"));
    m_cancelBnt->setTitle(QStringLiteral("取消"));
    connect(m_topView, &QPushButton::clicked, this, [this] { details(m_topView); });
    connect(m_btnView, &QPushButton::clicked, this, [this] { list(m_btnView); });
    connect(m_cancelBnt, &QPushButton::clicked, this, [this] { cancel(m_cancelBnt); });
}

void AP_BackViewImg::details(QObject *)
{
    post(QStringLiteral("post"));
}

void AP_BackViewImg::list(QObject *)
{
    post(QStringLiteral("pushdetails"));
}

void AP_BackViewImg::cancel(QObject *)
{
    post(QStringLiteral("cancel"));
}

void AP_BackViewImg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

void AP_BackViewImg::layout()
{
    const int w = width();
    const int h = height();
    const int gap = 8;
    const int button = 44;
    // The two upper parts share what two buttons and three gaps leave. At height 400 that is (400
    // - 88 - 24) / 2 = 144, which puts btnView at 304 and the cancel button at 356.
    const int top = (h - 2 * button - 3 * gap) / 2;
    m_topView->setGeometry(0, 0, w, top);
    m_backView->setGeometry(0, top + gap, w, top);
    m_btnView->setGeometry(0, 2 * top + 2 * gap, w, button);
    m_cancelBnt->setGeometry(0, h - button, w, button);
}
