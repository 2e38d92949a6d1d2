/*
 * Checks which numbers and addresses get dialled, without placing a call. The fixture installs a
 * handler that writes down each address it is given, and the tests compare that list and the
 * returned bool with what they expect.
 */
#include "platform/Dialler.h"

#include <QStringList>

#include <gtest/gtest.h>

using platform::Dialler;

namespace {

class DiallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialler::setHandler([this](const QString &address) { dialled << address; });
    }
    // The handler holds a pointer to this fixture, so it has to be cleared before the fixture
    // goes.
    void TearDown() override { Dialler::setHandler({}); }

    QStringList dialled;
};

struct NumberCase
{
    const char *number;
    const char *address; // "" when nothing is dialled
};

class DiallerNumbers : public DiallerTest, public ::testing::WithParamInterface<NumberCase>
{};

TEST_P(DiallerNumbers, DialsTheDigitsOfTheNumber)
{
    const QString expected = QString::fromUtf8(GetParam().address);
    EXPECT_EQ(Dialler::call(QString::fromUtf8(GetParam().number)), !expected.isEmpty());
    // Checked along with the result, so a call that returns false but still reaches the handler
    // fails.
    EXPECT_EQ(dialled, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// Spaces and hyphens drop out, a leading plus stays, and full-width digits become ASCII ones. With
// no digit left, nothing is dialled.
INSTANTIATE_TEST_SUITE_P(Numbers, DiallerNumbers,
                         ::testing::Values(NumberCase{"13800138000", "tel:13800138000"},
                                           NumberCase{"400-820-0000", "tel:4008200000"},
                                           NumberCase{" 010 6552 9988 ", "tel:01065529988"},
                                           NumberCase{"+86 138 0013 8000", "tel:+8613800138000"},
                                           NumberCase{"１３８００１３８０００", "tel:13800138000"}, NumberCase{"", ""},
                                           NumberCase{"无", ""}));

TEST_F(DiallerTest, OpensOnlyTelAddresses)
{
    EXPECT_TRUE(Dialler::open(QUrl(QStringLiteral("tel:95583"))));
    EXPECT_FALSE(Dialler::open(QUrl(QStringLiteral("https://example.com"))));
    EXPECT_EQ(dialled, QStringList{QStringLiteral("tel:95583")});
}

} // namespace
