#include "PictureOutlines.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QImage drawn(const QByteArray &svg, int scale)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.toStdString();
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The share of pixels that differ by more than a sixth of full intensity.
double differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1;
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            apart += d > 42;
        }
    return double(apart) / (a.width() * a.height());
}

// What a reader hears of a picture: its title, else its words.
QString heard(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    QString title, words;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement
            && (reader.name() == QLatin1String("title") || reader.name() == QLatin1String("text"))) {
            const bool isTitle = reader.name() == QLatin1String("title");
            const QString text = reader.readElementText().simplified();
            (isTitle ? title : words) += text;
        }
    return title.isEmpty() ? words : title;
}

struct Picture
{
    const char *name;
    const char *svg;
};

const Picture Pictures[] = {
    {"centredWordsOnAButton",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="44" viewBox="0 0 120 44"><rect x="0" y="0" width="120" height="44" rx="5" fill="#d94a47"/><text x="60" y="28" font-family="sans-serif" font-size="17" fill="#ffffff" text-anchor="middle">注销用户</text></svg>)svg"},
    {"boldWordsInAGroupThatMoves",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="35" viewBox="0 0 140 35"><g transform="translate(10 0)"><path d="M6 22 L30 14 L36 6 Z" fill="#079ceb"/><text x="40" y="26" font-family="sans-serif" font-size="22" font-weight="bold" fill="#079ceb">商旅通</text></g></svg>)svg"},
    {"smallLettersUnderATitle",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="22" height="11" viewBox="0 0 22 11"><title>免费wifi</title><rect x="0.5" y="0.5" width="20" height="10" rx="2" fill="none" stroke="#2eaa5c"/><text x="10.5" y="8.4" text-anchor="middle" font-family="sans-serif" font-size="7.5" fill="#2eaa5c">WiFi</text></svg>)svg"},
    {"wordsEndingAtTheirPlace",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="24" viewBox="0 0 96 24"><text x="90" y="17" font-family="sans-serif" font-size="13" fill="#6d6d6d" text-anchor="end">价格/星级 ¥</text></svg>)svg"},
};

void PrintTo(const Picture &picture, std::ostream *out)
{
    *out << picture.name;
}

class PictureOutlines : public testing::TestWithParam<Picture>
{};

TEST_P(PictureOutlines, DrawTheWordsWhereTheyWereAndAreHeardTheSame)
{
    const QByteArray before = GetParam().svg;
    const QByteArray after = tools::outlined(before);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_FALSE(after.contains("<text")) << after.toStdString();
    EXPECT_EQ(heard(after), heard(before));
    // At four times the size, the edges of the letters are all that may differ.
    for (int scale : {1, 4}) {
        const QImage was = drawn(before, scale), is = drawn(after, scale);
        EXPECT_LT(differing(was, is), 0.01) << "at " << scale << "x: " << after.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureOutlines, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<Picture> &info) { return info.param.name; });

TEST(PictureOutlinesOf, APictureWithoutWordsComesBackAsItWasAndABrokenOneEmpty)
{
    const QByteArray plain =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><title>返回</title><path d="M15 4 L7 12 L15 20" fill="none" stroke="#ffffff"/></svg>)svg";
    EXPECT_EQ(tools::outlined(plain), plain);
    EXPECT_TRUE(tools::outlined("<svg><text>半").isEmpty());
    EXPECT_TRUE(tools::outlined("").isEmpty());
}

} // namespace
