/*
 * Checks that the pictures the account pages ask for can be looked up by name. One parameterised
 * test runs once for each listed name and compares the result with what an unknown name gives, and
 * a second test pins the logical size of a few icons.
 */
#include "platform/Images.h"

#include <QImage>

#include <gtest/gtest.h>

using platform::Images;

namespace {

class AccountImage : public ::testing::TestWithParam<const char *>
{
};

TEST_P(AccountImage, IsDrawnUnderItsName)
{
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_TRUE(Images::contains(name));
    const QPixmap pixmap = Images::named(name);
    // Stops here on a null pixmap: its null image could differ from the unknown name's and so pass
    // the comparison below.
    ASSERT_FALSE(pixmap.isNull());
    // A pixmap that is not null does not prove the name was found if the lookup answers unknown
    // names with a substitute picture, so the pixels must differ as well.
    EXPECT_NE(pixmap.toImage(), Images::named(QStringLiteral("no-such-image")).toImage());
}

// Every image the sign-in, password, personal centre, personal data, document,
// mileage-card, help and about pages ask for.
INSTANTIATE_TEST_SUITE_P(
    AccountImages, AccountImage,
    ::testing::Values("icon_log_logo", "icon_logo_visitornum", "icon_logo_visitorname", "icon_logo_password",
                      "denglu1", "dengluanniudianji", "remember", "icon_log_unremeber", "icon_old_password",
                      "icon_new_password-0", "icon_queren_password", "queding", "dian_queding", "ico_user_info",
                      "icon_lvkexinxi", "ico_update_pwd", "zhuxiaoyonghu", "dian_zhuxiaoyonghu",
                      "ico_left_white_max", "user_man", "user_woman", "ico_user_name", "ico_sex", "ico_certificate",
                      "ico_phone", "ico_email", "ico_card", "ico_ent", "ico_dep", "ico_number",
                      "ico_certificate_type", "ico_certificate_name", "effective_date", "icon_certificate_delete",
                      "icon_certificate_add", "ico_airline", "ico_service", "ico_tips", "ico_contact", "ico_yijian",
                      "ico_about", "ico_agreement"));

TEST(AccountImages, RowIconsAreLineIconsOfTheUsualSize)
{
    // The size is in logical pixels, so a 48 by 48 pixmap with a device pixel ratio of 2 also
    // counts as 24 by 24.
    for (const char *name : {"ico_user_info", "ico_service", "ico_agreement", "icon_logo_password", "ico_card"})
        EXPECT_EQ(Images::named(QString::fromUtf8(name)).deviceIndependentSize(), QSizeF(24, 24)) << name;
    EXPECT_EQ(Images::named(QStringLiteral("user_man")).deviceIndependentSize(), QSizeF(60, 60));
}

} // namespace
