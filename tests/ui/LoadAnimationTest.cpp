/*
 * Covers two separate parts of LoadAnimation. The LoadOverlay tests show and hide the loading
 * overlay through LoadAnimationTesting and look for the result in the window's overlay layer. The
 * StringAdd and NeverAbsent tests feed JSON values and QVariants to the converters, which must
 * answer with an empty text, array or object where the input is absent or of the wrong type.
 */
#include "support/ScreenTest.h"

#include "LoadAnimationTesting.h"
#include "ui/LoadAnimation.h"

#include "platform/ProgressOverlay.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

class LoadOverlay : public ScreenTest
{
protected:
    // The overlay is driven by static calls and not owned by the fixture, so it is taken down here
    // while the base class still has its window. A test may already have hidden it or dropped the
    // window, so hide has to accept both.
    void TearDown() override
    {
        LoadAnimationTesting::hide();
        ScreenTest::TearDown();
    }

    // Searches the overlay layer at any depth and keeps only overlays that are really visible; one
    // that is hidden but not yet deleted does not count.
    QList<platform::ProgressOverlay *> shownOverlays() const
    {
        QList<platform::ProgressOverlay *> shown;
        for (auto *overlay : window->overlayLayer()->findChildren<platform::ProgressOverlay *>())
            if (overlay->isVisible())
                shown << overlay;
        return shown;
    }
};

TEST_F(LoadOverlay, ShowsLoadingTextOverTheWindow)
{
    LoadAnimationTesting::show();

    // Asserted rather than expected, because first() below needs a list that is not empty.
    ASSERT_EQ(shownOverlays().size(), 1);
    EXPECT_EQ(shownOverlays().first()->detailText(), QStringLiteral("加载中..."));
    EXPECT_EQ(shownOverlays().first()->geometry(), window->rect());
    EXPECT_TRUE(window->overlayLayer()->isVisible());
}

TEST_F(LoadOverlay, TwoShowsAndOneHideLeaveNoOverlay)
{
    // Shows are not counted at this level: two shows give one overlay and a single hide removes
    // it. Counting is the job of ui::LoadingScope.
    LoadAnimationTesting::show();
    LoadAnimationTesting::show();
    EXPECT_EQ(shownOverlays().size(), 1);

    LoadAnimationTesting::hide();
    EXPECT_TRUE(shownOverlays().isEmpty());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_FALSE(window->overlayLayer()->isVisible());
}

TEST_F(LoadOverlay, HidingTwiceOrWithNothingShownIsHarmless)
{
    LoadAnimationTesting::hide();
    LoadAnimationTesting::show();
    LoadAnimationTesting::hide();
    LoadAnimationTesting::hide();
    EXPECT_TRUE(shownOverlays().isEmpty());
}

TEST_F(LoadOverlay, WithoutAWindowNothingIsShown)
{
    // With the window gone there is nothing to draw on, so show must leave the shown state false
    // and the hide after it must cope with having no overlay.
    window.reset();
    LoadAnimationTesting::show();
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    LoadAnimationTesting::hide();
}

TEST_F(LoadOverlay, HoldsBackTapsMeantForTheScreenBelow)
{
    LoadAnimationTesting::show();
    const QPoint centre = window->rect().center();
    QWidget *hit = window->childAt(centre);
    ASSERT_NE(hit, nullptr);
    // childAt gives the deepest visible child under the point, the one a tap would reach.
    // isAncestorOf is false for the layer itself, so the hit must be something inside it.
    EXPECT_TRUE(window->overlayLayer()->isAncestorOf(hit));
}

QJsonValue json(const char *text)
{
    // The value is wrapped in an array so that bare values parse as a document: 12 becomes [12],
    // and at(0) gives back 12.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

struct StringCase
{
    const char *reply; // a JSON value as the service sends it
    const char *expected;
};

class StringAdd : public ::testing::TestWithParam<StringCase>
{};

// Runs each reply through both the QJsonValue and the QVariant overload, which must agree. isNull
// is checked on its own because a null QString compares equal to an empty one.
TEST_P(StringAdd, NeverGivesAnAbsentText)
{
    const QString text = LoadAnimation::string_add(json(GetParam().reply));
    EXPECT_EQ(text, QString::fromUtf8(GetParam().expected));
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(LoadAnimation::string_add(json(GetParam().reply).toVariant()), text);
}

INSTANTIATE_TEST_SUITE_P(Replies, StringAdd,
                         ::testing::Values(StringCase{"null", ""}, StringCase{"\"\"", ""}, StringCase{"\"a\"", "a"},
                                           StringCase{"\"张三\"", "张三"}, StringCase{"12", "12"},
                                           StringCase{"[1]", ""}, StringCase{"{\"a\":1}", ""}));

TEST(NeverAbsent, MissingKeysAndNullsGiveEmptyValues)
{
    const QJsonObject reply = QJsonDocument::fromJson(R"({"a": null, "list": [1], "dict": {"k": "v"}})").object();
    // A missing key reads as Undefined while "a" holds Null; these are different JSON types, and
    // both must end up empty.
    EXPECT_EQ(LoadAnimation::string_add(reply.value("missing")), QStringLiteral(""));
    EXPECT_EQ(LoadAnimation::string_add(QString()), QStringLiteral(""));
    EXPECT_EQ(LoadAnimation::string_add(QVariant()), QStringLiteral(""));

    EXPECT_TRUE(LoadAnimation::array_add(reply.value("a")).isEmpty());
    // A value of another type gives an empty array; it is not wrapped into a list of one.
    EXPECT_TRUE(LoadAnimation::array_add(reply.value("dict")).isEmpty());
    EXPECT_EQ(LoadAnimation::array_add(reply.value("list")), QJsonArray({1}));
    EXPECT_TRUE(LoadAnimation::array_add(QVariant()).isEmpty());
    EXPECT_EQ(LoadAnimation::array_add(QVariant(QVariantList{1, 2})).size(), 2);
    EXPECT_EQ(LoadAnimation::array_add(reply.value("list").toVariant()).size(), 1);

    EXPECT_TRUE(LoadAnimation::dictionary_add(reply.value("a")).isEmpty());
    EXPECT_TRUE(LoadAnimation::dictionary_add(reply.value("list")).isEmpty());
    EXPECT_EQ(LoadAnimation::dictionary_add(reply.value("dict")).value("k").toString(), QStringLiteral("v"));
    EXPECT_TRUE(LoadAnimation::dictionary_add(QVariant(QStringLiteral("x"))).isEmpty());
    EXPECT_EQ(LoadAnimation::dictionary_add(QVariant(QVariantMap{{"k", 1}})).size(), 1);
}

} // namespace
