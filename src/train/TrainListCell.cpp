/*
 * Builds the row's buttons and labels once, then refills them from ready-made texts on each show,
 * so a table can hand the same cell to another train. Placement is kept apart from the texts:
 * layout computes fixed rectangles from the width and runs after both a show and a resize. The
 * train number is kept only to be passed to the trainWayStation callback when the train button is
 * pressed.
 */
#include "TrainListCell.h"

#include "TrainButtonImage.h"

#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"

#include <QFontMetrics>
#include <QLabel>

// The base class gets this string in the constructor and the list asks for reusable rows with it,
// so both sides must go on using the same constant.
const QString TrainListCell::Identifier = QStringLiteral("AP_SearchTableViewCellIdentifier");

namespace {

// The parent owns the returned label. The style sheet sets a transparent background along with the
// colour, so the row shows through.
QLabel *label(QWidget *parent, const QString &name, int pixelSize, const QString &color,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *out = new QLabel(parent);
    out->setObjectName(name);
    QFont font = out->font();
    font.setPixelSize(pixelSize);
    out->setFont(font);
    out->setAlignment(alignment);
    out->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
    return out;
}

} // namespace

TrainListCell::TrainListCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, Identifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget *content = contentView();
    train = new ui::Button(content);
    train->setObjectName(QStringLiteral("train"));
    train->setTitleColor(QColor(0x33, 0x33, 0x33));
    train->setImage(platform::Images::named(QStringLiteral("icon_mingxizhedie")));
    // The callback and the number are read at the press, not here, so this one connection serves
    // whichever train the reused row shows at that time. Without a callback the press does
    // nothing.
    connect(train, &QPushButton::clicked, this, [this] {
        if (trainWayStation)
            trainWayStation(trainNum);
    });
    startDate = label(content, QStringLiteral("startDate"), 20, QStringLiteral("#079ceb"));
    arriveDate = label(content, QStringLiteral("arriveDate"), 20, QStringLiteral("#333333"));
    startCity = new ui::Button(content);
    startCity->setObjectName(QStringLiteral("startCity"));
    startCity->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    startCity->setContentHorizontalAlignment(Qt::AlignLeft);
    arriveCity = new ui::Button(content);
    arriveCity->setObjectName(QStringLiteral("arriveCity"));
    arriveCity->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    arriveCity->setContentHorizontalAlignment(Qt::AlignLeft);
    whenLong = label(content, QStringLiteral("whenLong"), 12, QStringLiteral("#6d6d6d"), Qt::AlignCenter);
    ticketPrice =
        label(content, QStringLiteral("ticketPrice"), 16, QStringLiteral("#fd8231"), Qt::AlignRight | Qt::AlignVCenter);
    seatLevel =
        label(content, QStringLiteral("seatLevel"), 12, QStringLiteral("#6d6d6d"), Qt::AlignRight | Qt::AlignVCenter);
    numberVotes =
        label(content, QStringLiteral("numberVotes"), 12, QStringLiteral("#6d6d6d"), Qt::AlignRight | Qt::AlignVCenter);
}

void TrainListCell::show(const train::TrainRowTexts &texts, const QString &number)
{
    trainNum = number;
    train->setTitle(texts.trainTitle);
    startDate->setText(texts.startDate);
    // This replaces the whole style sheet, so the transparent background has to be repeated with
    // the new colour.
    startDate->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(texts.startDateColor));
    arriveDate->setText(texts.arriveDate);
    startCity->setTitle(texts.startCity);
    startCity->setImage(platform::Images::named(texts.startIcon));
    arriveCity->setTitle(texts.arriveCity);
    arriveCity->setImage(platform::Images::named(texts.arriveIcon));
    whenLong->setText(texts.whenLong);
    ticketPrice->setText(texts.ticketPrice);
    seatLevel->setText(texts.seatLevel);
    numberVotes->setText(texts.numberVotes);
    setAccessibleName(texts.trainTitle);
    // A new title changes the train button's width while the row's own width may stay the same and
    // send no resize event, so the layout is run here, after the title is set.
    layout(width());
}

void TrainListCell::resizeEvent(QResizeEvent *event)
{
    platform::TableViewCell::resizeEvent(event);
    layout(width());
}

void TrainListCell::layout(int W)
{
    if (W <= 0)
        return;
    QFont font = train->font();
    font.setPixelSize(14);
    train->setFont(font);
    // Measured with the same 14 pixel font the button has just been given, plus 32 pixels beyond
    // the text.
    const int trainWidth = QFontMetrics(font).horizontalAdvance(train->title(ui::Button::Normal)) + 20 + 12;
    train->setGeometry(15, 0, trainWidth, 30);
    train::putImageAfterTitle(train, 0);
    // With W = 375 a column is 115 wide: the start time begins at 15, the duration at 130, the
    // arrival at 235 and the price at 245, ending 15 before the right edge.
    const int column = (W - 30) / 3;
    startDate->setGeometry(15, 30, column, 26);
    startCity->setGeometry(15, 58, column + 20, 24);
    whenLong->setGeometry(15 + column, 44, column, 20);
    arriveDate->setGeometry(15 + column * 2 - 10, 30, column, 26);
    arriveCity->setGeometry(15 + column * 2 - 10, 58, column, 24);
    ticketPrice->setGeometry(W - 15 - column, 4, column, 24);
    seatLevel->setGeometry(W - 15 - column, 30, column, 20);
    numberVotes->setGeometry(W - 15 - column, 56, column, 20);
}
