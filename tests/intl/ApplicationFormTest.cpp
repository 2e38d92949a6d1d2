/*
 * Checks how the application form keeps its applicant in step with one of its travellers, and that
 * an empty itinerary is refused. Signing in makes the user both applicant and first traveller.
 * From then on edits of that row reach the applicant until something parts the two.
 */
#include "intl/ApplicationForm.h"

#include <gtest/gtest.h>

#include <functional>

using intl::ApplicationForm;

namespace {

const QJsonObject kUser{{"IP_UID", "U-1"}, {"IP_PENAME", "CHEN SIYUAN"}, {"user_Phone", "138"}};

TEST(IntlApplicationForm, TheApplicantFollowsItsTravellerRowUntilTheyPart)
{
    struct Case
    {
        const char *what;
        std::function<void(ApplicationForm &)> steps;
        QString applicantName;
        QStringList travellers;
    };
    const QJsonObject edited{{"IP_UID", "U-1"}, {"IP_PENAME", "CHEN JR"}};
    const QJsonObject wang{{"IP_PENAME", "WANG FANG"}};
    // The link belongs to the row, not to the IP_UID. Once the applicant's row is removed, an edit
    // with the same IP_UID on another row leaves the applicant alone.
    const Case cases[] = {
        {"an edit of the first traveller",
         [&](ApplicationForm &f) { f.editTraveller(0, edited); },
         "CHEN JR",
         {"CHEN JR"}},
        {"the applicant page parts them",
         [&](ApplicationForm &f) {
             f.takeApplicant(QJsonObject{{"IP_PENAME", "CHEN SIYUAN"}});
             f.editTraveller(0, edited);
         },
         "CHEN SIYUAN",
         {"CHEN JR"}},
        {"a row removed above keeps the applicant's row",
         [&](ApplicationForm &f) {
             // The look-up replaces the travellers and puts the user at row 1. Removing row 0
             // moves that row up, and the link has to move with it.
             f.takeLookUp(QJsonArray{QJsonObject{{"IP_UID", "E-1"}, {"IP_PENAME", "LI LEI"}}, kUser});
             f.removeTraveller(0);
             f.editTraveller(0, edited);
         },
         "CHEN JR",
         {"CHEN JR"}},
        {"the applicant's row removed",
         [&](ApplicationForm &f) {
             f.addTraveller(wang);
             f.removeTraveller(0);
             f.editTraveller(0, edited);
         },
         "CHEN SIYUAN",
         {"CHEN JR"}},
        {"a look-up without the user",
         [&](ApplicationForm &f) { f.takeLookUp(QJsonArray{wang}); },
         "CHEN SIYUAN",
         {"WANG FANG"}},
    };
    for (const Case &c : cases) {
        // A new form for each case, so no link broken earlier carries over.
        ApplicationForm form(QDate(2027, 3, 10));
        form.signIn(kUser);
        c.steps(form);
        EXPECT_EQ(form.applicant().value("IP_PENAME").toString(), c.applicantName) << c.what;
        QStringList names;
        for (const QJsonObject &traveller : form.travellers())
            names << traveller.value("IP_PENAME").toString();
        EXPECT_EQ(names, c.travellers) << c.what;
    }
}

TEST(IntlApplicationForm, AnEmptyItineraryChangesNothing)
{
    ApplicationForm form(QDate(2027, 3, 10));
    EXPECT_TRUE(form.takeItinerary("东京转大阪"));
    // Refused with false, leaving both the form's itinerary and the application's content as they
    // were.
    EXPECT_FALSE(form.takeItinerary(""));
    EXPECT_EQ(form.itinerary(), "东京转大阪");
    EXPECT_EQ(form.application().IA_CONTENT, "东京转大阪");
}

} // namespace
