/*
 * Checks tools::outlined, which replaces the words of an SVG picture with shapes, by comparing the
 * pixels and the heard words before and after. Two tables feed parameterised tests: one sets each
 * outlined picture against its own source, the other sets placed lines against a picture of
 * separate texts. drawn() makes the images, differing() reduces a pair to a share that must stay
 * under one percent, and heard() reads the title or the words. The last test takes input that
 * gives nothing to outline: a picture without words, and data that cannot be read.
 */
#include "PictureOutlines.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Renders the picture on white at a multiple of its own size. The scale enlarges the shapes and
// not finished pixels: a 120 × 44 picture at 4 is drawn afresh at 480 × 176, where a small shift
// of an outline shows.
QImage drawn(const QByteArray &svg, int scale)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << svg.toStdString();
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. The opaque ground also lets differing() compare the
    // colours alone, without alpha.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The share of pixels that differ by more than a sixth of full intensity.
double differing(const QImage &a, const QImage &b)
{
    // Images of unequal size count as wholly different, which fails the tests' limit and keeps the
    // loop from reading outside b.
    if (a.size() != b.size())
        return 1;
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The channel furthest apart decides, so a change of hue counts even where the other
            // two channels agree.
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            // Adds 1 from a distance of 43 on and 0 up to 42 (255 / 6 is 42.5), so faint
            // differences in smoothed edges pass.
            apart += d > 42;
        }
    // Of the 5280 pixels of a 120 × 44 picture, 52 apart give 0.0098 and pass the limit of 0.01;
    // 53 give 0.01004 and fail.
    return double(apart) / (a.width() * a.height());
}

// What a reader hears of a picture: its title, else its words.
QString heard(const QByteArray &svg)
{
    // Malformed XML ends the loop too, as atEnd() turns true once the reader meets an error.
    QXmlStreamReader reader(svg);
    QString title, words;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement
            && (reader.name() == QLatin1String("title") || reader.name() == QLatin1String("text"))) {
            const bool isTitle = reader.name() == QLatin1String("title");
            // Takes in the words of nested <tspan>s and leaves the reader at the element's end.
            // Line breaks and indentation shrink to one space, while separate <text> elements are
            // joined with nothing between them.
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            (isTitle ? title : words) += text;
        }
    return title.isEmpty() ? words : title;
}

struct Picture
{
    // Becomes part of the test's name, so it must be unique in its table and hold only characters
    // GoogleTest accepts there: letters, digits and underscores.
    const char *name;
    const char *svg;
};

// The raw strings need a delimiter of their own: the bracket and quote that end
// transform="translate(10 0)" would close a plain raw string early. In styleOutweighsTheAttribute
// the words must come out at 18 pixels in red, not at the attributes' 30 in black.
const Picture Pictures[] = {
    {"centredWordsOnAButton",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="44" viewBox="0 0 120 44"><rect x="0" y="0" width="120" height="44" rx="5" fill="#d94a47"/><text x="60" y="28" font-family="Noto Sans CJK SC" font-size="17" fill="#ffffff" text-anchor="middle">注销用户</text></svg>)svg"},
    {"boldWordsInAGroupThatMoves",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="35" viewBox="0 0 140 35"><g transform="translate(10 0)"><path d="M6 22 L30 14 L36 6 Z" fill="#079ceb"/><text x="40" y="26" font-family="Noto Sans CJK SC" font-size="22" font-weight="bold" fill="#079ceb">商旅通</text></g></svg>)svg"},
    {"smallLettersUnderATitle",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="22" height="11" viewBox="0 0 22 11"><title>免费wifi</title><rect x="0.5" y="0.5" width="20" height="10" rx="2" fill="none" stroke="#2eaa5c"/><text x="10.5" y="8.4" text-anchor="middle" font-family="Noto Sans CJK SC" font-size="7.5" fill="#2eaa5c">WiFi</text></svg>)svg"},
    {"wordsEndingAtTheirPlace",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="24" viewBox="0 0 96 24"><text x="90" y="17" font-family="Noto Sans CJK SC" font-size="13" fill="#6d6d6d" text-anchor="end">价格/星级 ¥</text></svg>)svg"},
    // As editors write it, with declarations that change nothing at their values.
    {"wordsStyledByStyle",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="44" viewBox="0 0 120 44"><rect width="120" height="44" fill="#079ceb"/><text x="60" y="28" style="font-style:normal;font-weight:normal;font-size:17px;font-family:'Noto Sans CJK SC';text-anchor:middle;fill:#ffffff;fill-opacity:1;stroke:none">确定</text></svg>)svg"},
    {"styleOutweighsTheAttribute",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="30" viewBox="0 0 60 30"><text x="4" y="22" font-family="Noto Sans CJK SC" font-size="30" fill="#000000" style="font-size:18px;fill:#d94a47">露泳</text></svg>)svg"},
    {"aNumericWeight",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="35" viewBox="0 0 140 35"><text x="4" y="26" font-family="Noto Sans CJK SC" font-size="22" font-weight="700" fill="#079ceb">商旅通</text></svg>)svg"},
    {"aRunOfItsOwnOnTheLine",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="24" viewBox="0 0 96 24"><text x="4" y="17" font-family="Noto Sans CJK SC" font-size="13" fill="#6d6d6d">价格<tspan fill="#d94a47">¥</tspan>起</text></svg>)svg"},
    {"wordsTurnedAndFaded",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40"><text id="mark" x="8" y="26" transform="rotate(-20 20 20)" opacity="0.5" font-family="Noto Sans CJK SC" font-size="16" fill="#2eaa5c">P</text></svg>)svg"},
};

// GoogleTest finds this through the type's namespace and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const Picture &picture, std::ostream *out)
{
    *out << picture.name;
}

// Must match the font-family written in the tables, since a text in another face is refused.
const QString Face = QStringLiteral("Noto Sans CJK SC");

class PictureOutlines : public testing::TestWithParam<Picture>
{};

TEST_P(PictureOutlines, DrawTheWordsWhereTheyWereAndAreHeardTheSame)
{
    const QByteArray before = GetParam().svg;
    const tools::Outlined outlined = tools::outlined(before, Face);
    // A refused picture has an empty svg, so the checks below would only repeat the failure less
    // clearly.
    ASSERT_TRUE(outlined.refusal.isEmpty()) << outlined.refusal.toStdString();
    const QByteArray &after = outlined.svg;
    EXPECT_FALSE(after.contains("<text")) << after.toStdString();
    // With no <text> left, the words have to come from a <title>. A title already there must win:
    // smallLettersUnderATitle is heard as "免费wifi", not as its drawn "WiFi".
    EXPECT_EQ(heard(after), heard(before));
    // At four times the size, the edges of the letters are all that may differ.
    for (int scale : {1, 4}) {
        const QImage was = drawn(before, scale), is = drawn(after, scale);
        EXPECT_LT(differing(was, is), 0.01) << "at " << scale << "x: " << after.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureOutlines, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<Picture> &info) { return info.param.name; });

// Lines of <tspan>s, each where it is placed, drawn as a picture of one
// <text> a line draws them.
struct Lines
{
    const char *name;
    const char *svg;
    // Holds absolute places where the source has relative ones: a line at y="18" followed by
    // dy="20" stands here at y="38".
    const char *asTexts;
    // Written out because asTexts can give another answer: heard() would join its two texts to
    // "免费WiFi 宽带", while the line break between the <tspan>s makes it "免费 WiFi 宽带".
    const char *heard;
};

const Lines LinesOfWords[] = {
    {"eachLineAtItsPlace",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="50" viewBox="0 0 120 50"><text font-family="Noto Sans CJK SC" font-size="14" fill="#333333" text-anchor="middle"><tspan x="60" y="20">暂无</tspan><tspan x="60" y="40">相关订单</tspan></text></svg>)svg",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="50" viewBox="0 0 120 50"><text x="60" y="20" font-family="Noto Sans CJK SC" font-size="14" fill="#333333" text-anchor="middle">暂无</text><text x="60" y="40" font-family="Noto Sans CJK SC" font-size="14" fill="#333333" text-anchor="middle">相关订单</text></svg>)svg",
     "暂无相关订单"},
    {"linesBelowEachOtherAsAnEditorIndentsThem",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50"><text x="6" y="18" style="font-family:'Noto Sans CJK SC';font-size:13px;fill:#6d6d6d">
  <tspan x="6" dy="0">免费</tspan>
  <tspan x="6" dy="20" style="font-weight:bold;fill:#2eaa5c">WiFi 宽带</tspan>
</text></svg>)svg",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50"><text x="6" y="18" font-family="Noto Sans CJK SC" font-size="13" fill="#6d6d6d">免费</text><text x="6" y="38" font-family="Noto Sans CJK SC" font-size="13" font-weight="bold" fill="#2eaa5c">WiFi 宽带</text></svg>)svg",
     "免费 WiFi 宽带"},
    {"linesAsAnEditorWritesThem",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:editor="http://example.com/editor" width="120" height="50" viewBox="0 0 120 50"><g editor:label="Layer 1" editor:groupmode="layer" id="layer1"><text xml:space="preserve" style="font-style:normal;font-weight:normal;font-size:14px;line-height:1.25;font-family:'Noto Sans CJK SC';-editor-font-specification:'Noto Sans CJK SC';text-align:center;letter-spacing:0px;word-spacing:0px;writing-mode:lr-tb;text-anchor:middle;fill:#079ceb;fill-opacity:1;stroke:none" x="60" y="20" id="text1"><tspan editor:role="line" id="tspan1" x="60" y="20">单程</tspan><tspan editor:role="line" id="tspan2" x="60" y="38">往返</tspan></text></g></svg>)svg",
     R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="50" viewBox="0 0 120 50"><text x="60" y="20" font-family="Noto Sans CJK SC" font-size="14" fill="#079ceb" text-anchor="middle">单程</text><text x="60" y="38" font-family="Noto Sans CJK SC" font-size="14" fill="#079ceb" text-anchor="middle">往返</text></svg>)svg",
     "单程往返"},
};

void PrintTo(const Lines &lines, std::ostream *out)
{
    *out << lines.name;
}

class PictureOutlinesOfLines : public testing::TestWithParam<Lines>
{};

TEST_P(PictureOutlinesOfLines, DrawEachLineWhereItIsPlaced)
{
    const tools::Outlined outlined = tools::outlined(GetParam().svg, Face);
    ASSERT_TRUE(outlined.refusal.isEmpty()) << outlined.refusal.toStdString();
    EXPECT_FALSE(outlined.svg.contains("<text")) << outlined.svg.toStdString();
    EXPECT_EQ(heard(outlined.svg), QString::fromUtf8(GetParam().heard));
    for (int scale : {1, 4}) {
        // The reference is the picture of separate texts; the source with its placed <tspan>s is
        // not drawn here.
        const QImage lines = drawn(GetParam().asTexts, scale), is = drawn(outlined.svg, scale);
        EXPECT_LT(differing(lines, is), 0.01) << "at " << scale << "x: " << outlined.svg.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureOutlinesOfLines, testing::ValuesIn(LinesOfWords),
                         [](const testing::TestParamInfo<Lines> &info) { return info.param.name; });

TEST(PictureOutlinesOf, APictureWithoutWordsComesBackAsItWasAndABrokenOneEmpty)
{
    const QByteArray plain =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><title>返回</title><path d="M15 4 L7 12 L15 20" fill="none" stroke="#ffffff"/></svg>)svg";
    // Equality is byte for byte, so a picture without words may not even be reformatted.
    EXPECT_EQ(tools::outlined(plain, Face).svg, plain);
    // One breaks off inside a <text>, the other has no bytes at all. Only the start of the refusal
    // is compared, which leaves the rest of the message free.
    for (const QByteArray &broken : {QByteArray("<svg><text>半"), QByteArray()}) {
        const tools::Outlined outlined = tools::outlined(broken, Face);
        EXPECT_TRUE(outlined.svg.isEmpty());
        EXPECT_TRUE(outlined.refusal.startsWith(QLatin1String("no picture that can be read")))
            << outlined.refusal.toStdString();
    }
}

} // namespace
