#pragma once

#include "platform/ColorView.h"

#include <QPointer>

class QLabel;
namespace platform {
class ActivityIndicator;
class ImageView;
}
namespace ui {
class Button;
}

// The hotel search form: city, stay, keyword, price and star, trip nature.
// Each control tells the page of a tap by a signal of its own; the page
// marks the trip-nature radios.
class ChiHotelHeaderView : public platform::ColorView
{
    Q_OBJECT
public:
    explicit ChiHotelHeaderView(QWidget *parent = nullptr);
    static constexpr int Height = 275;
    inline static const QString KeywordPlaceholder = QStringLiteral("关键字/酒店/地址");
    inline static const QString PricePlaceholder = QStringLiteral("价格/星级");

    // City row, with the locate button.
    ui::Button *cityButton = nullptr;
    QLabel *cityName = nullptr;
    ui::Button *locateButton = nullptr;
    platform::ActivityIndicator *spinner = nullptr;
    // Stay row.
    ui::Button *stayButton = nullptr;
    QLabel *checkIn = nullptr;
    QLabel *checkOut = nullptr;
    QLabel *nights = nullptr;
    // Keyword row and price/star row, each with its clear button.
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
    // Marks the 因公 or the 因私 radio.
    void setNature(bool businessTrip, bool on);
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

signals:
    void cityTapped();
    void locateTapped();
    void stayTapped();
    void keywordTapped();
    void keywordCleared();
    void priceStarTapped();
    // The price and star choice's clear button, which hides as it is tapped.
    void priceStarCleared();
    // A trip-nature radio: 因公 (true) or 因私.
    void isZYg(bool business);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildCityRow();
    void buildStayRow();
    void buildKeywordAndPriceRows();
    void buildNatureRow();
    void handToPage();
    void layout(int W);
};
