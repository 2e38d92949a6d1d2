#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The price and star sheet's choice without its widgets: the slider's stops
// and their prices, the star kinds in the order chosen, and what "确定",
// "重置" and "取消" make of them.
namespace hotel {

class PriceStarChoice
{
public:
    struct Kind
    {
        QString text;
        QString code;
    };
    // The five star kinds after "不限", in button order.
    static const QList<Kind> &kinds();

    // The stop a slider value snaps to: 0, 1, 2.1, 3.2, 4.3 or 5.
    static double stopOf(double value);
    // "0", "300", "600", "900", "1200" or "不限"; empty for a value on no stop.
    static QString priceOf(double stop);
    static constexpr double LastStop = 5;

    // A touch ended inside the slider at these values; gives the values the
    // thumbs stand on afterwards (the last accepted stops when both snapped to one).
    std::pair<double, double> release(double leftValue, double rightValue);
    double left = 0;
    double right = LastStop;
    QString leftPrice = QStringLiteral("0");
    QString rightPrice = QStringLiteral("不限");
    QString priceLine() const { return m_line; }

    // A star kind (0–4) turned over; "不限" when the choice ends empty or reaches all five.
    void toggleKind(int index);
    void anyStar();
    bool isOn(int index) const;
    QStringList arrNumber; // codes in the order chosen
    QStringList mainArr;   // their texts

    struct Report
    {
        QStringList texts;  // the price text, then the star texts (or one empty text)
        QStringList codes;  // the star codes
        QStringList bounds; // none, the lower price, or both
    };
    // "确定": what the owner hears; the sheet keeps this state for "取消".
    Report confirm();
    // "重置": no restriction, nothing reported.
    void reset();
    // "取消": back to the last confirmed state (the first state before any).
    void cancel();
    // The choice in force (star codes; no price bound, the lower, or both),
    // shown and kept as confirmed; a price on no stop leaves its side open.
    void setInForce(const QStringList &codes, const QStringList &bounds);

private:
    struct State
    {
        double left = 0;
        double right = LastStop;
        QString leftPrice = QStringLiteral("0");
        QString rightPrice = QStringLiteral("不限");
        QString line = QStringLiteral("¥ 0 - 不限");
        QStringList arrNumber;
        QStringList mainArr;
    };
    State state() const;
    void restore(const State &state);
    static QString lineOf(double a, double b);
    // The stop of a price text; nothing for a price on no stop.
    static std::optional<double> stopOfPrice(const QString &price);

    QString m_line = QStringLiteral("¥ 0 - 不限");
    State m_confirmed;
};

} // namespace hotel
