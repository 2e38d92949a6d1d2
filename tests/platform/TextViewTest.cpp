/*
 * Checks a text view that turns phone numbers and web addresses into links while it is read-only,
 * and drops them once it can be edited. The fixture routes both the dialler and the link opener
 * into one list, so a tap can be judged by what it opened and in which order. A last test covers
 * the HTML that RichText builds for a label.
 */
#include "PlatformFixture.h"

#include "platform/Dialler.h"
#include "platform/RichText.h"
#include "platform/TextView.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace platform;
using namespace platform::testing;

namespace {

class TextViewTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        Dialler::setHandler([this](const QString &address) { opened << address; });
        TextView::setLinkOpener([this](const QUrl &url) { opened << url.toString(); });
        view = new TextView(window.get());
        view->setGeometry(0, 0, 365, 250);
        view->show();
    }

    void TearDown() override
    {
        // Both handlers are set on the class, not on the view, and capture this fixture. They are
        // cleared here so that no later call reaches a fixture that is gone.
        Dialler::setHandler({});
        TextView::setLinkOpener({});
        PlatformTest::TearDown();
    }

    // Taps the middle of the first occurrence of text.
    void tapOn(const QString &text)
    {
        // A failed ASSERT leaves just this helper, not the test that called it, so the comparison
        // of opened still runs afterwards.
        const int at = int(view->toPlainText().indexOf(text));
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(view->document());
        // Aims at the middle of the text, away from its edges: the 12 characters of "400-820-0000"
        // put the cursor 6 behind its start. cursorRect() answers in viewport coordinates, which
        // is why the click goes to the viewport.
        cursor.setPosition(at + int(text.size()) / 2);
        const QPoint point = view->cursorRect(cursor).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    }

    // Collects the link targets in reading order by walking the fragments of each block. A
    // fragment is a run of one format, so a link drawn in two formats would be listed twice.
    QStringList anchors() const
    {
        QStringList hrefs;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    hrefs << it.fragment().charFormat().anchorHref();
        return hrefs;
    }

    TextView *view = nullptr;
    QStringList opened;
};

// Holds two things to detect and two to leave alone: the date and the 11-digit order number look
// like phone numbers but must stay plain.
const QString Sample =
    QStringLiteral("客服电话 400-820-0000，详情见 https://example.com/help 。订单 2017-05-06 号 20170506123");

TEST_F(TextViewTest, ReadOnlyTextDetectsNumbersAndLinksOnly)
{
    view->setDataDetectors(TextView::All);
    view->setText(Sample);
    // The dashes go from the target, while the text itself keeps them.
    EXPECT_EQ(anchors(), QStringList({"tel:4008200000", "https://example.com/help"}));
    EXPECT_EQ(view->text(), Sample);
}

TEST_F(TextViewTest, TappedNumberGoesToTheDiallerAndLinkToTheOpener)
{
    view->setDataDetectors(TextView::All);
    view->setText(Sample);

    tapOn(QStringLiteral("400-820-0000"));
    tapOn(QStringLiteral("example.com"));
    // A tap on plain words must add nothing to the list.
    tapOn(QStringLiteral("客服"));

    EXPECT_EQ(opened, QStringList({"tel:4008200000", "https://example.com/help"}));
}

TEST_F(TextViewTest, EditableTextHasNoLinksAndReportsChanges)
{
    int changes = 0;
    bool began = false;
    QObject::connect(view, &TextView::didChange, view, [&] { ++changes; });
    QObject::connect(view, &TextView::didBeginEditing, view, [&] { began = true; });
    view->setDataDetectors(TextView::All);
    view->setText(Sample);
    view->setEditable(true);
    EXPECT_TRUE(anchors().isEmpty());

    QApplication::setActiveWindow(window.get());
    view->setFocus();
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, QStringLiteral("ab"));
    EXPECT_TRUE(began);
    // One change for each key. The signals were connected before setText() and setEditable(), so
    // this also shows that neither of those announces a change.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(view->text(), Sample + QStringLiteral("ab"));
}

TEST_F(TextViewTest, RefusedChangeLeavesTheTextAsItWas)
{
    view->setEditable(true);
    view->setText(QStringLiteral("12"));
    view->shouldChangeText = [](int, int, const QString &replacement) { return !replacement.contains(u'x'); };
    view->setFocus();
    view->moveCursor(QTextCursor::End);
    // "x" is refused, "3" makes "123", and Backspace brings back "12". Had "x" gone in, "12x"
    // would be left.
    QTest::keyClicks(view, QStringLiteral("x3"));
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->text(), QStringLiteral("12"));
}

TEST(RichText, EscapesTextAndColoursEachSpan)
{
    // The label is made without a parent, so the test owns it. The angle brackets would be read as
    // a tag if they were not escaped, and the 18 is the font size in pixels.
    std::unique_ptr<QLabel> label(RichText::label({{QStringLiteral("<价格>"), QColor(0x33, 0x33, 0x33)},
                                                   {QStringLiteral("¥860"), QColor(0xff, 0x66, 0x00), 18}}));
    QTextDocument document;
    // Reading the HTML back shows what a user would see, whatever markup carries it.
    document.setHtml(label->text());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("<价格>¥860"));
    EXPECT_TRUE(label->text().contains(QStringLiteral("color:#ff6600;font-size:18px")));
}

} // namespace
