#include "PlatformFixture.h"

#include "platform/TextField.h"

#include <QTest>

using namespace platform;
using namespace platform::testing;

namespace {

class TextFieldTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        field = new TextField(window.get());
        field->setGeometry(10, 10, 200, 30);
        field->show();
        other = new TextField(window.get());
        other->setGeometry(10, 50, 200, 30);
        other->show();
    }

    // Types each character as its own key, as a keyboard does.
    void typeKeys(const QString &text)
    {
        field->setFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    TextField *field = nullptr;
    TextField *other = nullptr;
};

TEST_F(TextFieldTest, refusedKeysLeaveTheTextAsItWas)
{
    QStringList asked;
    field->shouldChangeCharacters = [&](int start, int length, const QString &replacement) {
        asked << QStringLiteral("%1,%2,%3").arg(start).arg(length).arg(replacement);
        return replacement != QStringLiteral("-") && replacement != QStringLiteral("中");
    };

    typeKeys(QStringLiteral("A-1中"));

    EXPECT_EQ(field->text(), QStringLiteral("A1"));
    EXPECT_EQ(asked, QStringList({"0,0,A", "1,0,-", "1,0,1", "2,0,中"}));
}
} // namespace
