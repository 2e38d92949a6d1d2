/*
 * Draws one hotel row: picture, name, stars, facilities, recommendation, address and price. The
 * constructor creates the parts once, setModel fills them from a record, and layoutSubviews places
 * them by the size of the screen and the row. Because cells are reused, setModel first removes the
 * earlier hotel's icons and name colour, and m_picture records which picture is wanted so that a
 * late download for another hotel is ignored.
 */
#include "HotelListControllerCell.h"

#include "HotelListRows.h"
#include "IconStrip.h"

#include "net/ServiceAddress.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"

#include <QLabel>

namespace {

// The frame is left empty, as layoutSubviews sets the geometry.
QLabel *label(QWidget *parent, const QString &color, qreal size)
{
    return ui::UILabelAP::initWithFrame({}, QString(), color, size, parent);
}

} // namespace

HotelListControllerCell::HotelListControllerCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    // The row draws its own texts: the cell's own title stays empty, and hidden.
    textLabel()->hide();
    QWidget *content = contentView();
    // Created before hotelImg and given the same frame, so it lies beneath and shows through while
    // no picture is set.
    auto *placeholder = new platform::ImageView(content);
    placeholder->setObjectName(QStringLiteral("backImg"));
    placeholder->setImageNamed(QStringLiteral("backImg"));
    hotelImg = new platform::ImageView(content);
    hotelImg->setContentMode(platform::ImageView::ScaleAspectFill);
    hotelName = label(content, QStringLiteral("#000000"), 14);
    icons = new hotel::IconStrip(content);
    hp = label(content, QStringLiteral("#6d6d6d"), 12);
    addressName = label(content, QStringLiteral("#6d6d6d"), 12);
    price = new hotel::PriceLabel(content);
}

void HotelListControllerCell::prepareForReuse()
{
    platform::TableViewCell::prepareForReuse();
    clearStrips();
    // With no picture wanted, a download still running fails its comparison and can't paint a cell
    // waiting for reuse.
    m_picture = QUrl();
    hotelImg->setImage(QPixmap());
}

void HotelListControllerCell::clearStrips()
{
    icons->clear();
    setNameColor(QStringLiteral("color:#000000;"));
}

// A style sheet set again, even the same, polishes the label again: set only a change.
void HotelListControllerCell::setNameColor(const QString &sheet)
{
    if (hotelName->styleSheet() != sheet)
        hotelName->setStyleSheet(sheet);
}

void HotelListControllerCell::setModel(const HotelListModel &record)
{
    model = record;
    // Icons are only ever added below, so without this the stars of two hotels would pile up.
    clearStrips();
    const hotel::HotelRowTexts texts = hotel::HotelListRows::textsOf(record, QUrl(net::serviceAddress()));
    hotelName->setText(texts.name);
    if (texts.agreement)
        setNameColor(QStringLiteral("color:#ff0000;"));
    m_stars = texts.stars;
    // Stars stand 16 apart: three of them lie at 0, 16 and 32.
    for (int i = 0; i < texts.stars; ++i)
        icons->add(QStringLiteral("icon_star"), QRect(16 * i, 2, 16, 11));
    hp->setText(texts.recommendation);
    addressName->setText(texts.address);
    price->setDigits(texts.digits);
    price->setAccessibleName(texts.price);
    // The stars are pictures: the row says them in words, where they are drawn.
    setAccessibleName(hotel::HotelListRows::spokenOf(texts));
    // The last argument puts the facilities on the second line, one line pitch below the stars.
    for (const hotel::FacilityIcon &facility : texts.facilities)
        icons->add(facility.icon, QRect(facility.x, 2, 22, 11), 1);

    // Blanked first, so the hotel before isn't seen while the new picture loads, or for good if
    // there is none.
    hotelImg->setImage(QPixmap());
    m_picture = texts.picture;
    if (!m_picture.isEmpty()) {
        const QPixmap cached = platform::Images::cached(m_picture);
        if (!cached.isNull()) {
            hotelImg->setImage(cached);
        } else {
            // The address is copied into the callback, since m_picture changes when the cell is
            // given another hotel.
            const QUrl asked = m_picture;
            platform::Images::download(asked, this, [this, asked](const QPixmap &pixmap) {
                if (asked == m_picture) // the row may show another hotel by now
                    hotelImg->setImage(pixmap);
            });
        }
    }
    // Needed with each record, because the place of the recommendation depends on the number of
    // stars.
    layoutSubviews();
}

// Sizes are fractions of the screen. At 375 by 667 the picture is 77 by 77, the name 17 high, a
// strip 15 and a gap 5.
void HotelListControllerCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const qreal W = platform::Screen::width();
    const qreal H = platform::Screen::height();
    const int rowHeight = height();
    const QRect picture(15, 15, qRound(0.2053 * W), qRound(0.1154 * H));
    findChild<QWidget *>(QStringLiteral("backImg"))->setGeometry(picture);
    hotelImg->setGeometry(picture);
    const int rowWidth = width();
    price->setGeometry(rowWidth - 80, rowHeight / 2 - 8, 65, 16);
    // QRect::right() is one less than x plus width, hence the 1 before the gap of 10: 91 becomes
    // 102.
    const int left = picture.right() + 1 + 10;
    // The name ends where the price begins; on a very narrow row the width stops at 0.
    const int nameWidth = qMax(0, price->x() - left);
    hotelName->setGeometry(left, picture.top(), nameWidth, qRound(0.0255 * H));
    const int strip = qRound(0.0225 * H);
    const int gap = qRound(0.0075 * H);
    const int starTop = hotelName->geometry().bottom() + 1 + gap;
    // The stars' line, and the facilities' line under it.
    icons->setGeometry(left, starTop, nameWidth, 2 * strip + gap);
    icons->setLinePitch(strip + gap);
    const int raise = qRound(0.00375 * H);
    // Follows the stars with a gap of 10: with left at 102, three stars put it at 160. Without
    // stars it starts at the left edge of the texts.
    hp->setGeometry(m_stars > 0 ? left + 16 * m_stars + 10 : left, starTop - raise, 60, strip);
    // At 375 by 667 this starts at 77 and ends level with the picture's foot at 92; the width of
    // 258 leaves 15 at the right.
    addressName->setGeometry(left, icons->geometry().bottom() + 1 + gap, qRound(W - picture.width() - 40), strip);
}
