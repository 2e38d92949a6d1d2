/*
 * Checks how mergeLookUp combines the travellers already on a form with those a look-up returned.
 * Each case gives both lists and compares only the merged names, in order, so a wrong order fails
 * just as a missing traveller does.
 */
#include "intl/TravellerList.h"

#include <gtest/gtest.h>

using intl::mergeLookUp;

namespace {

QStringList names(const QList<QJsonObject> &travellers)
{
    QStringList out;
    for (const QJsonObject &t : travellers)
        out << t.value("IP_PENAME").toString();
    return out;
}

TEST(IntlTravellerList, TheLookUpKeepsWhatTheFormKnows)
{
    const QJsonObject user{{"IP_UID", "U-1"}, {"IP_PENAME", "用户(改)"}};
    const QJsonObject byHand{{"IP_PENAME", "手填"}};
    const QJsonObject noDocuments{{"IP_UID", ""}, {"IP_PENAME", "无证件"}};
    const QJsonObject userAgain{{"IP_UID", "U-1"}, {"IP_PENAME", "用户"}};
    const QJsonObject lilei{{"IP_UID", "E-1"}, {"IP_PENAME", "李雷"}};
    const QJsonObject hanmeimei{{"IP_UID", "E-2"}, {"IP_PENAME", "韩梅梅"}};
    struct Case
    {
        const char *what;
        QList<QJsonObject> current;
        QJsonArray returned;
        QStringList expected;
    };
    // In the second case userAgain shares the identifier U-1 with user but has another name, so
    // "用户(改)" in the result shows that the form's copy won, while its place after 李雷 follows the
    // returned list.
    const Case cases[] = {
        {"two employees replace the user", {user}, {lilei, hanmeimei}, {"李雷", "韩梅梅"}},
        {"a re-chosen user keeps the form's edits", {user}, {lilei, userAgain}, {"李雷", "用户(改)"}},
        {"travellers typed by hand follow the returned", {user, byHand}, {lilei}, {"李雷", "手填"}},
        {"an empty identifier is no employee to match", {noDocuments}, {lilei}, {"李雷"}},
        {"nothing chosen leaves the hand-typed", {user, byHand}, {}, {"手填"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(names(mergeLookUp(c.current, c.returned)), c.expected) << c.what;
}

} // namespace
