#pragma once

#include <QString>

// The two hotel confirm pages are one design; this is every point where the
// ordinary page and the agreement ("自签酒店") page differ.
namespace hotel {

struct ConfirmVariant
{
    bool agreement = false;
    QString loadFunName;   // reads the cached order back
    QString createFunName; // creates the order
    bool loadNeedsFagOne = false;
    int ruleCountsFrom = 2;          // characters from which the guarantee rule text counts
    bool wholeAmounts = false;       // breakdown amounts "¥ %d" rather than one decimal
    bool failureHidesFooter = false; // a failed load hides the whole footer, not its two buttons

    static const ConfirmVariant &ordinary();
    static const ConfirmVariant &agreementHotel();

    // Whether the guarantee rule text shows: its header, the "担保信息" row,
    // and the approval section one further down.
    bool ruleCounts(const QString &rule) const { return rule.size() >= ruleCountsFrom; }
    // The breakdown's nightly price of one room (HO_ONE_SUMFEE) and its total (HO_TOTAL_FEE).
    QString breakdownAmount(const QString &amount) const;
};

} // namespace hotel
