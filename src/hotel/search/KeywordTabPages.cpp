/*
 * Lays a row of tabs over a strip of equally wide pages and turns between them by moving the strip
 * inside a clipping widget. Taps and finished swipes both end in selectTab(), which sets the
 * chosen index and starts the movement. An event filter on the strip reports its moves through
 * pagesMoved(), whatever caused them. The owner adds the pages in tab order and then calls
 * layout(), which needs their number.
 */
#include "KeywordTabPages.h"

#include "platform/Animations.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/SidewaysDrag.h"
#include "platform/TabGroup.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QAbstractAnimation>
#include <QEvent>

namespace {

// A swipe let go past this share of the page turns it.
const qreal kTurnShare = 0.25;

} // namespace

KeywordTabPages::KeywordTabPages(QWidget *root, const QStringList &titles, int firstTag, QObject *parent)
    : QObject(parent)
{
    m_tabBar = new QWidget(root);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabGroup = new platform::TabGroup(m_tabBar);
    for (int i = 0; i < titles.size(); ++i) {
        auto *tab = new ui::Button(m_tabGroup);
        tab->setProperty("tag", firstTag + i);
        tab->setTitle(titles.at(i));
        tab->setFont(platform::Fonts::system(14));
        tab->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
        tab->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")), ui::Button::Selected);
        tab->setStyleSheet(QStringLiteral("QPushButton{background:white;border:none;}"));
        connect(tab, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        m_tabGroup->addTab(tab);
        m_tabs << tab;
    }
    ui::lineView({}, m_tabBar)->setObjectName(QStringLiteral("rule"));
    footerView = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), m_tabBar);

    footerScrollView = new QWidget(root);
    footerScrollView->setObjectName(QStringLiteral("footerScrollView"));
    m_pagesHost = new QWidget(footerScrollView);
    m_pagesHost->setObjectName(QStringLiteral("pages"));
    m_pagesHost->installEventFilter(this);
    auto *swipe = new platform::SidewaysDrag(footerScrollView, platform::SidewaysDrag::Directions::Both);
    // A turn still running is brought to its end first, because followSwipe() counts from the
    // chosen page's resting place and the strip would otherwise jump.
    connect(swipe, &platform::SidewaysDrag::began, this, [this] { platform::Animations::finish(m_pagesMove); });
    connect(swipe, &platform::SidewaysDrag::moved, this, &KeywordTabPages::followSwipe);
    connect(swipe, &platform::SidewaysDrag::ended, this, &KeywordTabPages::endSwipe);
    // This sets the group's index alone; the buttons get their selected look in selectTab(), which
    // the owner calls after layout().
    m_tabGroup->setSelectedIndex(0);
    m_tabBar->show();
    footerScrollView->show();
}

// Both widgets are children of root, not of this object, so they are deleted by hand. If root went
// first, the guarded pointers are null and the deletes do nothing.
KeywordTabPages::~KeywordTabPages()
{
    delete m_tabBar;
    delete footerScrollView;
}

bool KeywordTabPages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pagesHost && event->type() == QEvent::Move)
        emit pagesMoved();
    return QObject::eventFilter(watched, event);
}

void KeywordTabPages::layout(int width, int height)
{
    // Whole pixels only: 320 over 3 tabs gives 106 each and leaves 2 free at the right.
    const int tabWidth = m_tabs.isEmpty() ? width : width / int(m_tabs.size());
    m_tabBar->setGeometry(0, 0, width, TabHeight + 1);
    m_tabGroup->setGeometry(0, 0, width, TabHeight);
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setGeometry(i * tabWidth, 0, tabWidth, TabHeight);
    m_tabBar->findChild<QWidget *>(QStringLiteral("rule"))->setGeometry(0, TabHeight, width, 1);
    footerView->setGeometry(selectedTab() * tabWidth, 0, tabWidth, 1);
    footerView->raise();
    footerScrollView->setGeometry(0, TabHeight + 1, width, qMax(0, height - TabHeight - 1));
    const int pageHeight = footerScrollView->height();
    // The strip is as wide as its pages together and is shifted left by the chosen one: tab 2 at
    // width 320 puts it at x -640.
    m_pagesHost->setGeometry(-selectedTab() * width, 0, width * int(m_pages.size()), pageHeight);
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setGeometry(i * width, 0, width, pageHeight);
}

void KeywordTabPages::selectTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    // The index changes at once, before the pages arrive, so selectedTab() names the target during
    // the movement.
    m_tabGroup->setSelectedIndex(index);
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setSelected(i == index);
    const int W = footerScrollView->width();
    const int tabWidth = m_tabs.isEmpty() ? W : W / int(m_tabs.size());
    platform::Animations::animate(true, footerView, "geometry", QRect(index * tabWidth, 0, tabWidth, 1), {}, 300);
    m_pagesMove = platform::Animations::animate(true, m_pagesHost, "geometry",
                                                QRect(-index * W, 0, m_pagesHost->width(), m_pagesHost->height()));
}

int KeywordTabPages::selectedTab() const
{
    return m_tabGroup->selectedIndex();
}

QRect KeywordTabPages::inView() const
{
    // The strip's offset turned round: at x -320 the view starts at 320 in the strip's
    // coordinates.
    return footerScrollView->rect().translated(-m_pagesHost->pos());
}

void KeywordTabPages::setTabsVisible(bool visible)
{
    m_tabBar->setVisible(visible);
}

void KeywordTabPages::followSwipe(qreal dx)
{
    const int W = footerScrollView->width();
    // The strip's position when the last page is at rest: -640 for three pages of 320. Dragging 60
    // further left gives -700, which is eased to -670; dragging 60 right on the first page moves
    // it 30.
    const qreal last = -qreal(m_pages.size() - 1) * W;
    qreal x = -selectedTab() * W + dx;
    // Past the first or the last page the pages follow the finger at half speed.
    if (x > 0)
        x /= 2;
    else if (x < last)
        x = last + (x - last) / 2;
    m_pagesHost->move(qRound(x), 0);
}

void KeywordTabPages::endSwipe(qreal dx)
{
    const int W = footerScrollView->width();
    int index = selectedTab();
    // At a width of 320 the limit is 80: a drag of -81 goes to the next page, one of -80 does not.
    // selectTab() runs even when the index is unchanged, which brings the strip back to its
    // resting place.
    if (dx < -W * kTurnShare)
        ++index;
    else if (dx > W * kTurnShare)
        --index;
    selectTab(qBound(0, index, int(m_tabs.size()) - 1)); // the page that comes to rest decides the tab
}
