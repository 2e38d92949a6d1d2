/*
 * Builds a panel and hands it to a cover, while the servseView object itself stays hidden and ties
 * the two together. The constructor builds the panel first, since its size is needed to centre it,
 * then asks for the cover and starts the animation; the text arrives later through setDataSource.
 * The cover can be taken down from dissMiss or from the destructor, and the QPointers tell each of
 * them what is already gone.
 */
#include "servseView.h"

#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextView.h"
#include "platform/Window.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor Accent(26, 154, 220);

} // namespace

servseView::servseView(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(0, 0);
    buildPanel();
    m_window = platform::Window::keyWindow();
    m_corver = platform::Cover::show();
    // Only compared by address in the destructor, never dereferenced.
    m_corverObject = m_corver;
    if (!m_corver) {
        // With no cover to hold it, the parentless panel becomes a child here and is deleted with
        // this object.
        m_popTableView->setParent(this);
        hide();
        return;
    }
    m_corver->addCentered(m_popTableView, m_popTableView->size());
    if (!parent)
        setParent(m_corver); // the cover holds the pop-up, as the window would
    hide();
    m_corver->springIn();
}

servseView::~servseView()
{
    // Adopted and gone first: take the cover along. While the cover itself is
    // going it is our parent, and only its QObject part is left to compare.
    if (!m_corver.isNull() && parent() != m_corverObject)
        m_corver->remove();
}

servseView *servseView::popView()
{
    return new servseView;
}

QString servseView::rulesText(const QString &refund, const QString &change, const QString &endorsement)
{
    // The three-argument arg() fills all markers in one pass, so a rule text that itself contains
    // %2 stays as it is. Chained calls would substitute into it.
    return QStringLiteral("\n退票规定:\n%1\n\n更改规定:\n%2\n\n签转条件:\n%3").arg(refund, change, endorsement);
}

void servseView::setDataSource(const QString &text)
{
    // Stored apart from the text view, so dataSource() still answers after the pop-up has closed.
    m_dataSource = text;
    if (m_dataTextView)
        m_dataTextView->setText(text);
}

void servseView::buildPanel()
{
    m_popTableView = new QWidget;
    m_popTableView->setObjectName(QStringLiteral("servsePanel"));
    m_popTableView->setAttribute(Qt::WA_StyledBackground);
    m_popTableView->setStyleSheet(QStringLiteral("#servsePanel { background: white; border-radius: 5px; }"));

    m_icon = new platform::ImageView(m_popTableView);
    m_icon->setImageNamed(QStringLiteral("icon_tuigaiqian"));
    m_icon->setContentMode(platform::ImageView::ScaleAspectFit);
    m_title1 = new QLabel(QStringLiteral("退改签规定"), m_popTableView);
    m_line1 = new platform::ColorView(Accent, m_popTableView);
    m_line2 = new platform::ColorView(Accent, m_popTableView);

    m_dataTextView = new platform::TextView(m_popTableView);
    m_dataTextView->shouldBeginEditing = [this] { return textViewShouldBeginEditing(); };
    m_dataTextView->setEditable(false);
    m_dataTextView->setStyleSheet(QStringLiteral("background: white;"));
    m_dataTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dataTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_cancelBtn = new QPushButton(QStringLiteral("关闭"), m_popTableView);
    m_cancelBtn->setFlat(true);
    connect(m_cancelBtn, &QPushButton::clicked, this, &servseView::dissMiss);

    // QLabel draws its text with WindowText and QPushButton with ButtonText, so one palette serves
    // both.
    QPalette accent;
    accent.setColor(QPalette::WindowText, Accent);
    accent.setColor(QPalette::ButtonText, Accent);
    m_title1->setPalette(accent);
    m_cancelBtn->setPalette(accent);

    // Comes last because it places the widgets made above and gives the panel the size that the
    // constructor reads.
    layout(platform::Screen::width(), platform::Screen::height());
}

void servseView::layout(int W, int H)
{
    // Scales a length from a 375 wide screen and rounds it. With W = 414, x(44) is 49 and x(50) is
    // 55, so the panel is 359 wide.
    const auto x = [W](qreal points) { return qRound(points * W / 375.0); };
    const int panelWidth = W - x(50);
    const int panelHeight = qRound(H * 400.0 / 667.0);
    const int header = x(44);
    const int footer = x(44);
    m_popTableView->resize(panelWidth, panelHeight);
    m_icon->setGeometry(x(15), (header - x(20)) / 2, x(20), x(20));
    m_title1->setGeometry(x(43), 0, panelWidth - x(58), header);
    m_title1->setFont(platform::Fonts::system(x(16)));
    m_line1->setGeometry(0, header, panelWidth, 1);
    // The 2 stands for the two lines. At 375 by 667 the panel is 400 high and the text gets 400 -
    // 44 - 44 - 2 = 310.
    m_dataTextView->setGeometry(x(10), header + 1, panelWidth - x(20), panelHeight - header - footer - 2);
    m_dataTextView->setFont(platform::Fonts::system(x(14)));
    m_line2->setGeometry(0, panelHeight - footer - 1, panelWidth, 1);
    m_cancelBtn->setGeometry(0, panelHeight - footer, panelWidth, footer);
    m_cancelBtn->setFont(platform::Fonts::system(x(16)));
}

void servseView::dissMiss()
{
    // Deleting the text view nulls its QPointer, so a second call deletes null, which does
    // nothing, and a later setDataSource only stores the string.
    delete m_dataTextView;
    m_popTableView.clear();
    if (platform::Cover *cover = m_corver) {
        // Cleared before remove(), so that a destructor run as a result finds no cover and does
        // not remove it again.
        m_corver.clear();
        cover->remove();
    } else if (!parent()) {
        // deleteLater waits for the event loop, so the calling code can finish before the object
        // goes.
        deleteLater();
    }
}
