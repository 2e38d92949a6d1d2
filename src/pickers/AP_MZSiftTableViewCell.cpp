/*
 * Draws one option row: a title, a tick image at the right and, when integer is 1, a logo at the
 * left. The constructor builds the three child widgets and subscribes the row to its panel's
 * untick notification. The setters then fill the row, and layoutSubviews places the widgets in
 * fractions of the screen, scaled from a 375 by 667 layout. A logo may arrive from a download
 * after the row has moved on, so m_img remembers which code the row stands for now.
 */
#include "AP_MZSiftTableViewCell.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QLabel>

const QString AP_MZSiftTableViewCell::Identifier = QStringLiteral("AP_MZSiftTableViewCell");

AP_MZSiftTableViewCell::AP_MZSiftTableViewCell(QObject *panel, QWidget *parent)
    : platform::TableViewCell(Style::Default, Identifier, parent)
{
    image = new platform::ImageView(contentView());
    image->setContentMode(platform::ImageView::ScaleAspectFit);
    selectButton = new platform::ImageView(contentView());
    selectButton->setContentMode(platform::ImageView::ScaleAspectFit);
    titleLabel = new QLabel(contentView());
    QFont font = titleLabel->font();
    // Never below 1, because QFont refuses a pixel size of zero or less.
    font.setPixelSize(qMax(1, qRound(platform::Screen::width() * 14.0 / 375)));
    titleLabel->setFont(font);
    QPalette palette = titleLabel->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#6D6D6D")));
    titleLabel->setPalette(palette);
    setTicked(false);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("cancelAllSelectState"), [this](const platform::Notification &) { cancelSelectButton(); },
        panel);
}

void AP_MZSiftTableViewCell::setTitle(const QString &title)
{
    m_title = title;
    titleLabel->setText(title);
}

void AP_MZSiftTableViewCell::setImg(const QString &code, const QUrl &url)
{
    m_img = code;
    // The old logo goes first, so a row given a new code does not show the previous airline while
    // the download runs, and an empty code leaves it blank.
    image->setImage(QPixmap());
    if (code.isEmpty() || url.isEmpty())
        return;
    const QPixmap known = platform::Images::cached(url);
    if (!known.isNull()) {
        image->setImage(known);
        return;
    }
    // The code is captured and compared with m_img on arrival: if the row was set to another code
    // meanwhile, the late picture is dropped.
    platform::Images::download(url, this, [this, code](const QPixmap &pixmap) {
        if (code == m_img)
            image->setImage(pixmap);
    });
}

void AP_MZSiftTableViewCell::setTicked(bool ticked)
{
    isInteger = ticked ? 1 : 0;
    selectButton->setImageNamed(ticked ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber"));
}

void AP_MZSiftTableViewCell::cancelSelectButton()
{
    setTicked(false);
}

void AP_MZSiftTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const qreal W = platform::Screen::width(), H = platform::Screen::height();
    const qreal w = width(), h = height();
    image->setVisible(integer == 1);
    // On a 375 by 667 screen the logo spans 10 to 32 and the title starts at 54; without a logo
    // the title moves left to 10.
    if (integer == 1) {
        image->setGeometry(qRound(W * 10 / 375), qRound((h - H * 22 / 667) / 2), qRound(H * 22 / 667),
                           qRound(H * 22 / 667));
        titleLabel->setGeometry(qRound(W * 54 / 375), 0, qRound(W * 200 / 375), qRound(H * 44 / 667));
    } else {
        titleLabel->setGeometry(qRound(W * 10 / 375), 0, qRound(W * 200 / 375), qRound(H * 44 / 667));
    }
    selectButton->setGeometry(qRound(w - W * 44 / 375 - W * 10 / 375), qRound((h - H * 22 / 667) / 2),
                              qRound(W * 22 / 375), qRound(W * 22 / 375));
}
