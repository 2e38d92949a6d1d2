/*
 * Lays out a fixed strip from the screen size at construction, and builds the table that ends
 * where the strip begins. The two agree only through the number 108, which both methods use, so it
 * has to change in both together. The constructor writes no amount; the owner of the bar sets it
 * through the public label.
 */
#include "TrainOrderBar.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/LineView.h"

TrainOrderBar::TrainOrderBar(const QString &action, QWidget *parent)
    : QWidget(parent)
{
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    setGeometry(0, H - 108, W, 44);
    const QFont font = platform::Fonts::system(W * 20.0 / 375);
    amount_Label = new QLabel(this);
    amount_Label->setObjectName(QStringLiteral("amount_Label"));
    amount_Label->setAlignment(Qt::AlignCenter);
    amount_Label->setFont(font);
    amount_Label->setStyleSheet(QStringLiteral("background: white; color: #fd8231;"));
    amount_Label->setGeometry(0, 0, W * 2 / 3, 44);
    next_Btn = new QPushButton(action, this);
    next_Btn->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: #FFFFFF; border: none; } "
                                           "QPushButton:disabled { background: #8fcdf0; }"));
    next_Btn->setFont(font);
    // Like a phone's button it takes no focus: a field being typed in ends its edit when the page says so.
    next_Btn->setFocusPolicy(Qt::NoFocus);
    // The button takes what the integer division leaves over, so no gap opens. At width 320 the
    // label is 213 wide and right() is 212, so the button starts at 213 and is 107 wide.
    next_Btn->setGeometry(amount_Label->geometry().right() + 1, 0, W - W * 2 / 3, 44);
    ui::lineView(QRect(0, 0, W, 1), this);
}

platform::TableView *TrainOrderBar::orderTable(QWidget *parent, platform::TableViewDataSource *dataSource,
                                               platform::TableViewDelegate *delegate)
{
    auto *table = new platform::TableView(platform::TableView::Style::Grouped, parent);
    table->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 108);
    table->setBackgroundColor(QColor(235, 235, 235));
    table->setSeparatorInset(QMargins(15, 0, 15, 0));
    table->setShowsVerticalScrollIndicator(false);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}
