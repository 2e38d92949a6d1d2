/*
 * Checks how a typed city text is matched against four listed cities and a built-in set. Each
 * table row runs through its own resolver. An equal name wins over one that merely contains the
 * text, and among equal names the built-in entry beats the listed one, so 北京 gives PEK and not the
 * listed BJS.
 */
#include "flight/search/CityResolver.h"

#include <gtest/gtest.h>

struct CityCase
{
    const char *text;
    const char *name;
    const char *code;
};

class CityResolution : public testing::TestWithParam<CityCase>
{};

TEST_P(CityResolution, equalNameBuiltInFirstThenFirstContaining)
{
    const flight::CityResolver resolver({{"北京", "BJS", "BJ", "BEIJING"},
                                         {"北京大兴", "PKX", "BJDX", "BEIJINGDAXING"},
                                         {"上海浦东", "PVG", "SHPD", "SHANGHAIPUDONG"},
                                         {"长沙", "CSX", "CS", "CHANGSHA"}});
    const CityCase c = GetParam();
    const flight::CityRecord *city = resolver.resolve(QString::fromUtf8(c.text));
    // A null name marks a row that must find nothing. The empty text is such a row, although every
    // name contains it.
    if (!c.name) {
        EXPECT_EQ(city, nullptr);
        return;
    }
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->CY_NAME, QString::fromUtf8(c.name));
    EXPECT_EQ(city->CY_CODE, QString::fromUtf8(c.code));
}

INSTANTIATE_TEST_SUITE_P(Table, CityResolution,
                         testing::Values(CityCase{"北京", "北京", "PEK"}, CityCase{"北京大兴", "北京大兴", "PKX"},
                                         CityCase{"长沙", "长沙", "CSX"}, CityCase{"浦东", "上海浦东", "PVG"},
                                         CityCase{"上海", "上海", "SHA"}, CityCase{"重庆", "重庆", "CKG"},
                                         CityCase{"拉萨", nullptr, nullptr}, CityCase{"", nullptr, nullptr}));
