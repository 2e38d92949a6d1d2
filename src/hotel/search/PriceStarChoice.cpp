/*
 * Keeps the chosen price range and star kinds and turns them into texts, codes and bounds. Slider
 * values are snapped to one of six stops, whose prices come from a table; chosen kinds are held as
 * two lists, codes and texts, that change together. The whole choice can be copied as one State:
 * confirm() and setInForce() store it, cancel() brings it back, and reset() puts a default one in
 * place.
 */
#include "PriceStarChoice.h"

namespace hotel {

const QList<PriceStarChoice::Kind> &PriceStarChoice::kinds()
{
    static const QList<Kind> table{{QStringLiteral("经济/客栈"), QStringLiteral("1")},
                                   {QStringLiteral("三星级/舒适"), QStringLiteral("2")},
                                   {QStringLiteral("四星级/高档"), QStringLiteral("3")},
                                   {QStringLiteral("五星级/豪华"), QStringLiteral("4")},
                                   {QStringLiteral("公寓"), QStringLiteral("5")}};
    return table;
}

// A limit belongs to the stop below it: 1.55 still gives 1, while 1.6 gives 2.1.
double PriceStarChoice::stopOf(double value)
{
    if (value <= 0)
        return value;
    if (value <= 0.5)
        return 0;
    if (value <= 1.55)
        return 1;
    if (value <= 2.6)
        return 2.1;
    if (value <= 3.65)
        return 3.2;
    if (value <= 4.7)
        return 4.3;
    return LastStop;
}

namespace {

const QList<std::pair<double, QString>> &stopPrices()
{
    static const QList<std::pair<double, QString>> prices{
        {0, QStringLiteral("0")},      {1, QStringLiteral("300")},
        {2.1, QStringLiteral("600")},  {3.2, QStringLiteral("900")},
        {4.3, QStringLiteral("1200")}, {PriceStarChoice::LastStop, QStringLiteral("不限")}};
    return prices;
}

} // namespace

QString PriceStarChoice::priceOf(double stop)
{
    // Both sides are raised by 1 because qFuzzyCompare() measures relative difference, which is of
    // no use when one value is 0.
    for (const auto &[at, price] : stopPrices())
        if (qFuzzyCompare(at + 1, stop + 1))
            return price;
    return {};
}

std::optional<double> PriceStarChoice::stopOfPrice(const QString &price)
{
    for (const auto &[at, text] : stopPrices())
        if (text == price)
            return at;
    return std::nullopt;
}

QString PriceStarChoice::lineOf(double a, double b)
{
    // An exact comparison works here because the callers pass stops taken from constants, not
    // computed values.
    if (b == LastStop)
        return QStringLiteral("¥ %1 - %2").arg(priceOf(a), QStringLiteral("不限"));
    return QStringLiteral("¥ %1 - ¥ %2").arg(priceOf(a), priceOf(b));
}

std::pair<double, double> PriceStarChoice::release(double leftValue, double rightValue)
{
    const double a = stopOf(leftValue);
    const double b = stopOf(rightValue);
    // A range needs two different stops. 2.2 and 2.5 both snap to 2.1, so nothing is stored and
    // the caller gets the previous stops back.
    if (a == b)
        return {left, right};
    left = a;
    right = b;
    leftPrice = priceOf(a);
    rightPrice = b == LastStop ? QStringLiteral("不限") : priceOf(b);
    m_line = lineOf(a, b);
    return {a, b};
}

bool PriceStarChoice::isOn(int index) const
{
    return index >= 0 && index < kinds().size() && arrNumber.contains(kinds().at(index).code);
}

void PriceStarChoice::toggleKind(int index)
{
    if (index < 0 || index >= kinds().size())
        return;
    const Kind &kind = kinds().at(index);
    const bool nowOn = !arrNumber.contains(kind.code);
    if (nowOn) {
        arrNumber.append(kind.code);
        // Tested before the text is added, so 4 means this is the fifth kind. Emptying mainArr is
        // enough: the check at the end then calls anyStar(), which clears the codes too.
        if (mainArr.size() == 4)
            mainArr.clear(); // the fifth kind means any star
        else
            mainArr.append(kind.text);
    } else {
        arrNumber.removeAll(kind.code);
        mainArr.removeAll(kind.text);
    }
    if (mainArr.isEmpty())
        anyStar();
}

void PriceStarChoice::anyStar()
{
    arrNumber.clear();
    mainArr.clear();
}

PriceStarChoice::Report PriceStarChoice::confirm()
{
    Report report;
    // "0" to "不限" gives an empty text and no bounds; "300" to "不限" gives "¥300以上" and one bound;
    // "300" to "900" gives "¥300-¥900" and both.
    if (leftPrice == QLatin1String("0") && rightPrice == QStringLiteral("不限")) {
        report.texts << QString();
    } else if (rightPrice == QStringLiteral("不限")) {
        report.texts << QStringLiteral("¥%1以上").arg(leftPrice);
        report.bounds << leftPrice;
    } else {
        report.texts << QStringLiteral("¥%1-¥%2").arg(leftPrice, rightPrice);
        report.bounds << leftPrice << rightPrice;
    }
    // The empty text holds the place, so texts has a second entry even when no kind is chosen.
    if (mainArr.isEmpty())
        report.texts << QString();
    else
        report.texts << mainArr;
    report.codes = arrNumber;
    m_confirmed = state();
    return report;
}

void PriceStarChoice::reset()
{
    // m_confirmed is left alone, so cancel() can still undo a reset.
    restore(State());
}

void PriceStarChoice::cancel()
{
    restore(m_confirmed);
}

void PriceStarChoice::setInForce(const QStringList &codes, const QStringList &bounds)
{
    // An empty list yields an empty text, which matches no price, so the left side falls back to
    // 0. "900" with "300" gives 3.2 and 1, which is no range, and both sides are opened.
    double a = stopOfPrice(bounds.value(0)).value_or(0);
    double b = bounds.size() > 1 ? stopOfPrice(bounds.at(1)).value_or(LastStop) : LastStop;
    if (a >= b) { // no range: no bound
        a = 0;
        b = LastStop;
    }
    left = a;
    right = b;
    leftPrice = priceOf(a);
    rightPrice = priceOf(b);
    m_line = lineOf(a, b);
    anyStar();
    // Going through toggleKind() fills in the texts and applies the rule for five kinds; the
    // isOn() test keeps a repeated code from switching its kind off again.
    for (const QString &code : codes)
        for (int i = 0; i < kinds().size(); ++i)
            if (kinds().at(i).code == code && !isOn(i))
                toggleKind(i);
    m_confirmed = state();
}

PriceStarChoice::State PriceStarChoice::state() const
{
    // The values must follow the order of State's members: several neighbours share a type, so a
    // swap would still compile.
    return {left, right, leftPrice, rightPrice, m_line, arrNumber, mainArr};
}

void PriceStarChoice::restore(const State &state)
{
    left = state.left;
    right = state.right;
    leftPrice = state.leftPrice;
    rightPrice = state.rightPrice;
    m_line = state.line;
    arrNumber = state.arrNumber;
    mainArr = state.mainArr;
}

} // namespace hotel
