/*
 * Builds the search form out of child widgets at fixed positions and turns taps into signals,
 * keeping no search data beyond what the widgets show. The rows have to be built before the
 * signals are connected and the first layout runs, because both reach the widgets through the
 * members. Labels and arrows inside a row let the mouse through, so the whole row acts as one
 * button. Values come back in through the show and set methods, which swap placeholder, clear
 * button and arrow.
 */
#include "ChiHotelHeaderView.h"

#include "platform/Accessibility.h"
#include "platform/ActivityIndicator.h"
#include "platform/ElidingLabel.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"

#include <QLabel>

namespace {

// Grey marks placeholders and the small words beside the dates; the dark tone marks values.
const QString kGrey = QStringLiteral("#a4a4a4");
const QString kDark = QStringLiteral("#333333");

ui::Button *plainButton(QWidget *parent, const QString &spoken)
{
    // Flat and transparent, so that only the labels and arrow laid over the button are seen. It
    // gets no title, which is why the spoken name has to be passed in.
    auto *button = new ui::Button(parent);
    button->setAccessibleName(spoken);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    return button;
}

// A row that shows a value: read by its caption, then by what it shows.
ui::Button *valueRow(QWidget *parent, const QString &caption)
{
    ui::Button *button = plainButton(parent, caption);
    platform::Accessibility::setValueCaption(button, caption);
    return button;
}

platform::ImageView *arrow(QWidget *parent)
{
    auto *image = new platform::ImageView(parent);
    image->setImageNamed(QStringLiteral("icon_log_select"));
    image->setContentMode(platform::ImageView::ScaleAspectFit);
    // The arrow lies on top of the row's button, and a tap on it has to reach that button.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

QLabel *caption(QWidget *parent, const QString &text)
{
    // The empty frame is only a start; layout() gives the caption its place.
    QLabel *label = ui::UILabelAP::initWithFrame({}, text, QStringLiteral("#6d6d6d"), 13, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A clear button of a row, right of its text, hidden until there is something to clear.
ui::Button *clearButton(QWidget *parent, const QString &spoken)
{
    ui::Button *button = plainButton(parent, spoken);
    button->setImage(platform::Images::named(QStringLiteral("icon_log_delete")));
    button->setAccessibleName(spoken); // an image must not take the name's place
    button->hide();
    return button;
}

// A row's text: the placeholder in grey until something is chosen. A long
// choice ends in "…" short of the clear button.
QLabel *rowText(QWidget *row, const QString &placeholder)
{
    QLabel *label = new platform::ElidingLabel(row);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Starting through showText() gives a new row the same look as a cleared one. The function is
    // static and takes the label, since the member that will hold this label isn't assigned yet.
    ChiHotelHeaderView::showText(label, QString(), placeholder);
    return label;
}

} // namespace

ChiHotelHeaderView::ChiHotelHeaderView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    setObjectName(QStringLiteral("ChiHotelHeaderView"));

    buildCityRow();
    buildStayRow();
    buildKeywordAndPriceRows();
    buildNatureRow();
    handToPage();
    // The lines have no members of their own. layout() finds them by these names, so the count and
    // the name pattern must agree with the loop there, or findChild() returns null and the
    // setGeometry() call fails.
    for (int i = 0; i < 4; ++i)
        ui::lineView({}, this)->setObjectName(QStringLiteral("hairline%1").arg(i));
    // The real width isn't known yet, so the screen's width stands in until resizeEvent() lays the
    // form out again.
    layout(platform::Screen::width());
}

void ChiHotelHeaderView::handToPage()
{
    // These connections run from signal to signal; the checked flag that clicked carries is
    // dropped, as the targets take no argument.
    connect(cityButton, &QPushButton::clicked, this, &ChiHotelHeaderView::cityTapped);
    connect(locateButton, &QPushButton::clicked, this, &ChiHotelHeaderView::locateTapped);
    connect(stayButton, &QPushButton::clicked, this, &ChiHotelHeaderView::stayTapped);
    connect(keywordButton, &QPushButton::clicked, this, &ChiHotelHeaderView::keywordTapped);
    connect(keywordClear, &QPushButton::clicked, this, &ChiHotelHeaderView::keywordCleared);
    connect(priceButton, &QPushButton::clicked, this, &ChiHotelHeaderView::priceStarTapped);
    // The button hides before the signal goes out, so a slot that calls showPriceStar() has the
    // last word on its visibility. The row's text and arrow don't change here; they follow only
    // from showPriceStar().
    connect(priceClear, &QPushButton::clicked, this, [this] {
        priceClear->hide();
        emit priceStarCleared();
    });
    connect(business, &QPushButton::clicked, this, [this] { emit isZYg(true); });
    connect(personal, &QPushButton::clicked, this, [this] { emit isZYg(false); });
}

void ChiHotelHeaderView::buildCityRow()
{
    cityButton = valueRow(this, QStringLiteral("城市"));
    caption(cityButton, QStringLiteral("城市"))->setObjectName(QStringLiteral("caption"));
    // The city shown until the page writes another name into the label.
    cityName = ui::UILabelAP::initWithFrame({}, QStringLiteral("北京"), kDark, 16, cityButton);
    cityName->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow(cityButton)->setObjectName(QStringLiteral("arrow"));
    // A child of the header, not of the city button, so that its taps stay apart from those that
    // open the city choice.
    locateButton = plainButton(this, QStringLiteral("定位"));
    locateButton->setImage(platform::Images::named(QStringLiteral("icon_hotel_location")));
    // Set again after setImage() for the same reason as in clearButton().
    locateButton->setAccessibleName(QStringLiteral("定位"));
    spinner = new platform::ActivityIndicator(this);
    spinner->setColor(Qt::black);
    spinner->hide();
}

void ChiHotelHeaderView::buildStayRow()
{
    stayButton = valueRow(this, QStringLiteral("日期"));
    caption(stayButton, QStringLiteral("日期"))->setObjectName(QStringLiteral("caption"));
    checkIn = ui::UILabelAP::initWithFrame({}, QString(), kDark, 16, stayButton);
    checkOut = ui::UILabelAP::initWithFrame({}, QString(), kDark, 16, stayButton);
    for (QLabel *label : {checkIn, checkOut}) {
        // showStay() fills these labels with the markup from stayLineHtml(), which plain text
        // format would show as literal tags.
        label->setTextFormat(Qt::RichText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (const QString &word : {QStringLiteral("入住"), QStringLiteral("离店")}) {
        QLabel *label = ui::UILabelAP::initWithFrame({}, word, kGrey, 14, stayButton);
        // The word itself serves as the object name, and layout() looks the label up by it.
        // Changing a word here means changing it there too.
        label->setObjectName(word);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    nights = ui::UILabelAP::initWithFrame({}, QStringLiteral("共1晚"), kDark, 14, stayButton);
    nights->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow(stayButton)->setObjectName(QStringLiteral("arrow"));
}

void ChiHotelHeaderView::buildKeywordAndPriceRows()
{
    keywordButton = valueRow(this, QStringLiteral("关键字"));
    keyword = rowText(keywordButton, KeywordPlaceholder);
    keywordArrow = arrow(keywordButton);
    // Its parent is the header rather than the keyword button, so clearing doesn't also open the
    // keyword choice. It is therefore placed in header coordinates, unlike the text and arrow of
    // the row.
    keywordClear = clearButton(this, QStringLiteral("清除关键字"));

    priceButton = valueRow(this, QStringLiteral("价格/星级"));
    priceStar = rowText(priceButton, PricePlaceholder);
    priceArrow = arrow(priceButton);
    priceClear = clearButton(this, QStringLiteral("清除价格星级"));
}

void ChiHotelHeaderView::buildNatureRow()
{
    caption(this, QStringLiteral("性质"))->setObjectName(QStringLiteral("natureCaption"));
    // The checked image is tied to the Selected state, so setNature() switches the picture just by
    // selecting the button.
    const auto radio = [this](const QString &title) {
        auto *button = new ui::Button(this);
        button->setTitle(title);
        button->setTitleColor(ui::colorWithHexString(kDark));
        button->setFont(platform::Fonts::system(14));
        button->setImage(platform::Images::named(QStringLiteral("icon_radio_unchecked")));
        button->setImage(platform::Images::named(QStringLiteral("icon_radio_checked")), ui::Button::Selected);
        button->setTitleEdgeInsets({6, 0, 0, 0});
        return button;
    };
    business = radio(QStringLiteral("因公"));
    personal = radio(QStringLiteral("因私"));
}

// Expects a non-empty text: for an empty one showText() would fall back to the placeholder while
// the clear button still appeared. clearKeyword() is the way back to the empty row.
void ChiHotelHeaderView::showChosenKeyword(const QString &text)
{
    showText(keyword, text, KeywordPlaceholder);
    keywordClear->show();
}

void ChiHotelHeaderView::clearKeyword()
{
    showText(keyword, QString(), KeywordPlaceholder);
    keywordClear->hide();
    keywordArrow->show();
}

// Handles both states in one call: an empty text brings back the placeholder and the arrow and
// hides the clear button.
void ChiHotelHeaderView::showPriceStar(const QString &text)
{
    showText(priceStar, text, PricePlaceholder);
    priceClear->setVisible(!text.isEmpty());
    priceArrow->setVisible(text.isEmpty());
}

// One wordStart serves both lines, so their date parts must have the same length.
void ChiHotelHeaderView::showStay(const QString &checkInLine, const QString &checkOutLine, int wordStart,
                                  const QString &nightsText)
{
    checkIn->setText(stayLineHtml(checkInLine, wordStart));
    checkOut->setText(stayLineHtml(checkOutLine, wordStart));
    nights->setText(nightsText);
}

// Button and spinner share one spot at the right of the city row and are never shown together by
// this method, so locating can't be tapped again while it runs.
void ChiHotelHeaderView::setLocating(bool locating)
{
    spinner->setVisible(locating);
    if (locating)
        spinner->startAnimating();
    else
        spinner->stopAnimating();
    locateButton->setVisible(!locating);
}

// Splits the line at wordStart and escapes each part, since both end up inside markup. With
// "06月01日 今天" and 7, "06月01日 " stays plain and "今天" is highlighted. A wordStart at or past the end
// leaves the highlighted part empty.
QString ChiHotelHeaderView::stayLineHtml(const QString &line, int wordStart)
{
    // Scales 14 px from a 375-wide screen: 414 gives 15.456, rounded to 15, and 320 gives 11.95,
    // rounded to 12.
    const int size = qRound(14.0 * platform::Screen::width() / 375);
    return QStringLiteral("%1<span style=\"color:#fd8231;font-weight:bold;font-size:%2px\">%3</span>")
        .arg(line.left(wordStart).toHtmlEscaped())
        .arg(size)
        .arg(line.mid(wordStart).toHtmlEscaped());
}

void ChiHotelHeaderView::showText(QLabel *label, const QString &text, const QString &placeholder)
{
    // An empty text is the only sign that nothing is chosen; size and colour both follow from it,
    // so a choice and a placeholder can't mix their looks.
    const bool chosen = !text.isEmpty();
    label->setText(chosen ? text : placeholder);
    label->setFont(platform::Fonts::system(chosen ? 18 : 14));
    // A style sheet of an ancestor would override a palette.
    label->setStyleSheet(QStringLiteral("color:%1;").arg(chosen ? kDark : kGrey));
}

// Touches one radio only. Moving the mark from 因私 to 因公 takes two calls, setNature(false, false)
// and setNature(true, true).
void ChiHotelHeaderView::setNature(bool businessTrip, bool on)
{
    (businessTrip ? business : personal)->setSelected(on);
}

void ChiHotelHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width());
}

void ChiHotelHeaderView::layout(int W)
{
    const int left = 15;
    const int captionWidth = 45;
    // Each top is the sum of the heights before it: 0, 45, 45 + 80 = 125, 175, 225. The last row
    // ends at 225 + 50 = 275, the header's Height, so a changed row height moves the later tops
    // and Height as well.
    const int rowTops[] = {0, 45, 125, 175, 225};
    const int rowHeights[] = {45, 80, 50, 50, 50};
    // Line i sits on the top edge of row i + 1, so four lines part five rows. At W = 375 each is
    // 345 wide.
    for (int i = 0; i < 4; ++i)
        findChild<QWidget *>(QStringLiteral("hairline%1").arg(i))->setGeometry(left, rowTops[i + 1], W - 2 * left, 1);

    // Stops 50 short of the right edge, where the locate button begins.
    cityButton->setGeometry(0, 0, W - 50, rowHeights[0]);
    cityButton->findChild<QLabel *>(QStringLiteral("caption"))->setGeometry(left, 0, captionWidth, 45);
    cityName->setGeometry(left + captionWidth, 0, W - 160, 45);
    cityButton->findChild<QWidget *>(QStringLiteral("arrow"))->setGeometry(W - 72, 17, 12, 12);
    locateButton->setGeometry(W - 50, 0, 45, 45);
    spinner->setGeometry(W - 42, 0, 32, 45);

    stayButton->setGeometry(0, rowTops[1], W, rowHeights[1]);
    stayButton->findChild<QLabel *>(QStringLiteral("caption"))->setGeometry(left, 0, captionWidth, 80);
    checkIn->setGeometry(left + captionWidth, 8, 130, 30);
    checkOut->setGeometry(left + captionWidth, 42, 130, 30);
    // Starts at 60 + 132 = 192, just right of the date label, which ends at 190. Positions inside
    // a row count from the row's own top.
    stayButton->findChild<QLabel *>(QStringLiteral("入住"))->setGeometry(left + captionWidth + 132, 8, 40, 30);
    stayButton->findChild<QLabel *>(QStringLiteral("离店"))->setGeometry(left + captionWidth + 132, 42, 40, 30);
    nights->setGeometry(W - 100, 25, 60, 30);
    nights->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stayButton->findChild<QWidget *>(QStringLiteral("arrow"))->setGeometry(W - 30, 34, 12, 12);

    keywordButton->setGeometry(0, rowTops[2], W, rowHeights[2]);
    // The text ends at W - 75, short of the clear button at W - 62, so a long choice is elided
    // before it gets there.
    keyword->setGeometry(left, 0, W - 90, 50);
    keywordArrow->setGeometry(W - 30, 19, 12, 12);
    keywordClear->setGeometry(W - 62, rowTops[2] + 5, 40, 40);

    priceButton->setGeometry(0, rowTops[3], W, rowHeights[3]);
    priceStar->setGeometry(left, 0, W - 90, 50);
    priceArrow->setGeometry(W - 30, 19, 12, 12);
    priceClear->setGeometry(W - 62, rowTops[3] + 5, 40, 40);

    findChild<QLabel *>(QStringLiteral("natureCaption"))->setGeometry(left, rowTops[4], captionWidth, 50);
    business->setGeometry(left + captionWidth + 10, rowTops[4] + 8, 90, 34);
    personal->setGeometry(left + captionWidth + 120, rowTops[4] + 8, 90, 34);
    business->setContentHorizontalAlignment(Qt::AlignLeft);
    personal->setContentHorizontalAlignment(Qt::AlignLeft);
    // The clear buttons overlap their row buttons as siblings, and must lie above them to receive
    // the taps.
    keywordClear->raise();
    priceClear->raise();
}
