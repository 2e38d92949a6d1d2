/*
 * Shows one flight of the search list, with its times, airports, price, seats, discount and
 * airline logo. The constructor makes the widgets, and setModel fills them from the texts
 * FlightListRows derives, lays the row out again and fetches the logo from the cache or by
 * download. Rows are reused, so m_imgUrl records which logo the row wants now, and prepareForReuse
 * clears it. All positions come from layout, which scales a 375 by 667 design to the screen.
 */
#include "AP_SearchTableViewCell.h"

#include "FlightListRows.h"

#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

#include <QHash>
#include <QLabel>

const QString AP_SearchTableViewCell::Identifier = QStringLiteral("AP_SearchTableViewCellIdentifier");

namespace {

// Every row sets its labels the same few fonts and colours over what they
// inherit: each font and palette is made once and shared by the rows.
QFont rowFont(const QFont &inherited, int pixels)
{
    // The inherited font is part of the key, so rows under different parents' fonts don't share a
    // result. Fonts are returned by value, so emptying the cache leaves those already handed out
    // intact.
    static QHash<std::pair<QFont, int>, QFont> made;
    const std::pair key{inherited, pixels};
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    if (made.size() >= 64) // rows under another look
        made.clear();
    QFont font = inherited;
    font.setPixelSize(pixels);
    return *made.insert(key, font);
}

QPalette rowPalette(const QPalette &inherited, const QColor &color)
{
    // cacheKey() stands for the palette's shared data, not its colours: equal palettes built
    // separately get entries of their own, and the limit of 64 keeps these from piling up.
    static QHash<std::pair<qint64, QRgb>, QPalette> made;
    const std::pair key{inherited.cacheKey(), color.rgba()};
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    if (made.size() >= 64)
        made.clear();
    QPalette palette = inherited;
    // WindowText is the role a QLabel draws its text with; the other roles stay as inherited.
    palette.setColor(QPalette::WindowText, color);
    return *made.insert(key, palette);
}

// Must go on making an ElidingLabel: layout casts discount back to that type to measure its text.
QLabel *label(QWidget *parent, qreal fontSize, QRgb color, Qt::Alignment alignment)
{
    auto *l = new platform::ElidingLabel(parent); // a long airline name ends in "…"
    // setPixelSize needs a size above zero, so a very small result is raised to 1.
    l->setFont(rowFont(l->font(), qMax(1, qRound(fontSize))));
    l->setPalette(rowPalette(l->palette(), QColor::fromRgb(color)));
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

constexpr QRgb Grey = 0xff6d6d6d;
constexpr QRgb Black = 0xff333333;
constexpr QRgb Blue = 0xff079ceb;
constexpr QRgb Orange = 0xfffd8231;

} // namespace

AP_SearchTableViewCell::AP_SearchTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    const qreal W = platform::Screen::width();
    QWidget *content = contentView();
    textLabel()->hide(); // the row's own labels say it all: the plain cell's stays empty
    arrow = new platform::ImageView(content);
    arrow->setImageNamed(QStringLiteral("icon_daoda"));
    // Font sizes follow the screen width: 12 in the design becomes 13 on a screen 414 wide (13.248
    // rounded). W is a qreal, so the division keeps its fraction.
    stopOver = label(content, W * 12 / 375, Grey, Qt::AlignHCenter);
    startData = label(content, W * 18 / 375, Black, Qt::AlignLeft);
    endData = label(content, W * 18 / 375, Black, Qt::AlignRight);
    startCity = label(content, W * 14 / 375, Grey, Qt::AlignLeft);
    endCity = label(content, W * 14 / 375, Grey, Qt::AlignRight);
    remainingTickets = label(content, W * 12 / 375, Blue, Qt::AlignRight);
    discount = label(content, W * 12 / 375, Orange, Qt::AlignRight);
    journeyTime = new ui::Button(content);
    journeyTime->setTitle(QStringLiteral("经停"));
    journeyTime->setTitleColor(ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    journeyTime->setImage(platform::Images::named(QStringLiteral("icon_select_baoxian-0")));
    journeyTime->setObjectName(QStringLiteral("journeyTime"));
    connect(journeyTime, &QPushButton::clicked, this, [this] { journeyTimeClick(); });
    ticketPrices = label(content, W * 14 / 375, Orange, Qt::AlignRight);
    airlines = label(content, W * 14 / 375, Grey, Qt::AlignLeft);
    airlinesImage = new platform::ImageView(content);
    airlinesImage->setContentMode(platform::ImageView::ScaleAspectFit);
    setSelectionStyle(SelectionStyle::None);
    journeyTime->hide();
}

void AP_SearchTableViewCell::setModel(const AP_SearchControllerModel &model)
{
    // Kept because journeyTimeClick needs the KEY of the flight shown.
    m_model = model;
    const FlightRowTexts t = FlightListRows::textsOf(model);
    startData->setText(t.startTime);
    endData->setText(t.endTime);
    startCity->setText(t.startAirport);
    endCity->setText(t.endAirport);
    remainingTickets->setText(t.seats);
    discount->setText(t.discount);
    stopOver->setText(t.duration);
    ticketPrices->setText(t.price);
    airlines->setText(t.line);
    layout(platform::Screen::width(), platform::Screen::height()); // the airline line ends where the discount begins
    journeyTime->setVisible(t.stops);

    m_imgUrl = t.logo;
    const QPixmap known = platform::Images::cached(m_imgUrl);
    // If the logo is not cached this pixmap is null, which blanks the former flight's logo while
    // the download runs.
    airlinesImage->setImage(known);
    if (known.isNull()) {
        // Captured by value, so the reply can be compared with whatever m_imgUrl has become by
        // then.
        const QUrl wanted = m_imgUrl;
        platform::Images::download(wanted, this, [this, wanted](const QPixmap &pixmap) {
            if (wanted == m_imgUrl) // a reused row shows another flight by now
                airlinesImage->setImage(pixmap);
        });
    }
}

void AP_SearchTableViewCell::prepareForReuse()
{
    platform::TableViewCell::prepareForReuse();
    searchBlock = nullptr; // the list showing it next sets its own
    // With the address cleared, a download that ends while the row waits for reuse no longer
    // matches and is dropped.
    m_imgUrl.clear();
    airlinesImage->setImage(QPixmap());
}

void AP_SearchTableViewCell::journeyTimeClick()
{
    // Without a block the button does nothing, as after prepareForReuse until a new one is set.
    if (searchBlock)
        searchBlock(m_model.KEY, date);
}

void AP_SearchTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    layout(platform::Screen::width(), platform::Screen::height());
}

// Places the widgets in order of dependence: many take their position from one placed just before,
// so a line moved up would read old geometry. On a 375 by 667 screen the city line runs startCity
// 15 to 105, journeyTime 115 to 175 and endCity 185 to 275, which is also where endData ends.
void AP_SearchTableViewCell::layout(int Wi, int Hi)
{
    const qreal W = Wi, H = Hi;
    const auto place = [](QWidget *w, qreal x, qreal y, qreal width, qreal height) {
        w->setGeometry(qRound(x), qRound(y), qRound(width), qRound(height));
    };
    place(startData, W * 15 / 375, H * 10 / 667, W * 60 / 375, H * 20 / 667);
    place(endData, startData->geometry().right() + 1 + W * 140 / 375, H * 10 / 667, W * 60 / 375, H * 20 / 667);
    place(startCity, H * 15 / 667, H * 35 / 667, W * 90 / 375, H * 20 / 667);
    place(journeyTime, startCity->geometry().right() + 1 + W * 10 / 375, startCity->y(), W * 60 / 375, H * 20 / 667);
    place(arrow, journeyTime->x() + H * 2.5 / 667, journeyTime->y() - H * 5 / 667, journeyTime->width() - W * 7.5 / 375,
          H * 5 / 667);
    place(stopOver, journeyTime->x(), arrow->y() - 16, journeyTime->width(), 16);
    place(endCity, journeyTime->geometry().right() + 1 + W * 10 / 375, startCity->y(), startCity->width(),
          startCity->height());
    place(airlinesImage, startCity->x(), startCity->geometry().bottom() + 1 + H * 10 / 667, W * 20 / 375, H * 20 / 667);
    place(ticketPrices, W - W * 95 / 375, H * 10 / 667, W * 70 / 375, H * 20 / 667);
    place(remainingTickets, ticketPrices->x(), ticketPrices->geometry().bottom() + 1 + H * 10 / 667,
          ticketPrices->width(), H * 20 / 667);
    place(discount, ticketPrices->x(), endCity->geometry().bottom() + 1 + H * 10 / 667, ticketPrices->width(),
          H * 20 / 667);
    // The airline line stops short of the discount's words beside it.
    const int discountWidth = static_cast<const platform::ElidingLabel *>(discount)->textAdvance();
    // The discount is right-aligned, so its words begin their own width before the right edge,
    // though never left of the label. With the label from 280 to 350, words 50 wide begin at 300,
    // and words 90 wide are held to 70 and begin at 280.
    const qreal discountLeft = discount->geometry().right() + 1 - qMin(discountWidth, discount->width());
    const qreal airlinesLeft = airlinesImage->geometry().right() + 1 + W * 5 / 375;
    // In the first of those cases the airline text starts at 40 and gets 300 - 8 - 40 = 252; an
    // empty discount would leave it 302.
    place(airlines, airlinesLeft, airlinesImage->y(), discountLeft - W * 8 / 375 - airlinesLeft, H * 20 / 667);
}
