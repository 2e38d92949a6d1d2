/*
 * Builds the three buttons of the bar and reports their taps through one signal that carries the
 * tag, so a page needs a single handler. The constructor gives nothing a size; place does that and
 * has to run again whenever the screen size changes. The page itself writes the shown date into
 * the title and the hidden label.
 */
#include "FlightDateBar.h"

#include "platform/Images.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QLabel>

FlightDateBar::FlightDateBar(QWidget *parent)
    : platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), parent)
{
    setObjectName(QStringLiteral("dateBar"));

    const auto makeButton = [this](int tag, const QString &title, const QString &image) {
        auto *button = new ui::Button(this);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setImage(platform::Images::named(image));
        button->setProperty("tag", tag);
        // The tag is captured by value, since the lambda outlives this call.
        connect(button, &QPushButton::clicked, this, [this, tag] { emit tapped(tag); });
        return button;
    };
    previousDay = makeButton(6101, QStringLiteral("前一天"), QStringLiteral("ico_left_white_max"));
    nextDay = makeButton(6103, QStringLiteral("后一天"), QStringLiteral("ico_right_white_max"));
    headerTitle = new ui::Button(this);
    headerTitle->setProperty("tag", 6102);
    headerTitle->setObjectName(QStringLiteral("headerTitle"));
    headerTitle->setImage(platform::Images::named(QStringLiteral("ico_calendar_min")));
    headerTitle->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    headerTitle->setStyleSheet(QStringLiteral("background:white;border-radius:5px;"));
    connect(headerTitle, &QPushButton::clicked, this, [this] { emit tapped(6102); });
    // A child of the title button, so place gives its position relative to that button and not to
    // the bar.
    selectionDate = new QLabel(headerTitle);
    selectionDate->setStyleSheet(QStringLiteral("color:transparent;background:transparent;"));
}

void FlightDateBar::place(int Wi, int Hi)
{
    // Floating point keeps the ratios below from being cut off by integer division.
    const qreal W = Wi, H = Hi;
    // On a 375 × 667 screen this gives (667 - 64) * 44 / 603 = 44.
    const int barHeight = qRound((H - 64) * 44 / 603);
    setGeometry(0, 0, Wi, barHeight);
    previousDay->setGeometry(qRound(W * 15 / 375), qRound(H * 5.5 / 667), qRound(W * 70 / 375),
                             qRound((H - 64) * 33 / 603));
    const int dateHeight = qRound(H * 33 / 667);
    // QRect::right() is one less than the real edge, hence the added 1: at width 375 the first
    // button covers 15 to 84, so the title starts at 84 + 1 + 18 = 103 and the next-day button at
    // 297.
    headerTitle->setGeometry(previousDay->geometry().right() + 1 + qRound(W * 18 / 375), (barHeight - dateHeight) / 2,
                             qRound(W * 176 / 375), dateHeight);
    selectionDate->setGeometry(qRound(W * 34 / 375), 0, qRound(W * 110 / 375), dateHeight);
    nextDay->setGeometry(headerTitle->geometry().right() + 1 + qRound(W * 18 / 375), headerTitle->y(),
                         previousDay->width(), dateHeight);
}
