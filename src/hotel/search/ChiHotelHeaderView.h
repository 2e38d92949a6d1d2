#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
namespace platform {
class ActivityIndicator;
class ImageView;
}
namespace ui {
class Button;
}

// The hotel search form: city, stay, keyword, price and star, trip nature.
// A tap on a control goes to the page by its tag; the trip-nature radios are
// the form's own.
class ChiHotelHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ChiHotelHeaderView(QWidget *parent = nullptr);
    static constexpr int Height = 275;
    inline static const QString KeywordPlaceholder = QStringLiteral("关键字/酒店/地址");
    inline static const QString PricePlaceholder = QStringLiteral("价格/星级");

    std::function<void(int tag)> selectorBtn;
    std::function<void(int tag)> isZYg; // 6031 因公, 6032 因私

    // City row (10001, locate 10002).
    ui::Button *cityButton = nullptr;
    QLabel *cityName = nullptr;
    ui::Button *locateButton = nullptr;
    platform::ActivityIndicator *spinner = nullptr;
    // Stay row (10003).
    ui::Button *stayButton = nullptr;
    QLabel *checkIn = nullptr;
    QLabel *checkOut = nullptr;
    QLabel *nights = nullptr;
    // Keyword row (10004, clear 10005) and price/star row (10006, clear 10007).
    ui::Button *keywordButton = nullptr;
    QLabel *keyword = nullptr;
    ui::Button *keywordClear = nullptr;
    platform::ImageView *keywordArrow = nullptr;
    ui::Button *priceButton = nullptr;
    QLabel *priceStar = nullptr;
    ui::Button *priceClear = nullptr;
    platform::ImageView *priceArrow = nullptr;
    // Trip nature.
    ui::Button *business = nullptr;
    ui::Button *personal = nullptr;

    // A stay line: the date part plain, the day word bold and orange.
    static QString stayLineHtml(const QString &line, int wordStart);
    // The keyword and price rows: a chosen text, or the placeholder in grey.
    static void showText(QLabel *label, const QString &text, const QString &placeholder);
    void setNature(int tag, bool on);
    // The keyword row: a chosen keyword with its clear button, or, cleared,
    // the placeholder with the arrow.
    void showChosenKeyword(const QString &text);
    void clearKeyword();
    // The price and star row: the choice, with its clear button, or the
    // placeholder with the arrow.
    void showPriceStar(const QString &text);
    void showStay(const QString &checkInLine, const QString &checkOutLine, int wordStart, const QString &nightsText);
    // The spinner in place of the locate button while locating.
    void setLocating(bool locating);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCityRow();
    void buildStayRow();
    void buildKeywordAndPriceRows();
    void buildNatureRow();
    void handToPage(ui::Button *button);
    void layout(int W);
};
