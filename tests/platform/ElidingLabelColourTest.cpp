/*
 * Draws two labels in one parent, one coloured through setTextColor and the other by a style sheet
 * on itself, and compares their pixels, the sheeted one standing as the model. A second test
 * changes the font and text of a single label and holds its reported text width against what the
 * font's own metrics give.
 */
#include "platform/ElidingLabel.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>

#include <memory>

using namespace platform;

namespace {

const QColor Text(0xfd, 0x82, 0x31);

// The parent owns the label. Text, font and size are the same for each label made here, so two
// grabs can differ only by how the labels are styled; the tops 0 and 30 keep two labels 24 high
// apart.
ElidingLabel *labelIn(QWidget *parent, int top)
{
    auto *label = new ElidingLabel(parent);
    label->setText(QStringLiteral("■ 已出票 ¥1280"));
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    label->setGeometry(0, top, 160, 24);
    return label;
}

// A coloured label draws what a label with a colour sheet of its own draws,
// whatever sheet the page above it has, set before it shows or after.
TEST(ElidingLabelColourTest, drawsAsALabelWithItsOwnColourSheet)
{
    const struct
    {
        const char *where;
        QString sheet;
        bool sheetAfterShown;
        bool inAList = false;
    } cases[] = {
        {"without a page sheet", QString(), false},
        {"under a sheet colouring every label", QStringLiteral("QLabel { color: red; }"), false},
        {"under a sheet for every widget", QStringLiteral("* { color: #00ff00; background: white; }"), false},
        {"under a sheet set once shown", QStringLiteral("QWidget { color: blue; background: white; }"), true},
        {"in a row of a list", QString(), false, true},
        {"in a list under a sheet", QStringLiteral("QLabel { color: red; }"), false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        auto page = std::make_unique<QWidget>();
        page->resize(160, 60);
        if (!c.sheetAfterShown)
            page->setStyleSheet(c.sheet);
        // A list's rows take its viewport's base role.
        QWidget *parent = page.get();
        if (c.inAList) {
            auto *list = new QAbstractScrollArea(page.get());
            list->setGeometry(0, 0, 160, 60);
            parent = new QWidget(list->viewport());
            parent->resize(160, 60);
        }
        ElidingLabel *sheeted = labelIn(parent, 0);
        sheeted->setStyleSheet(QStringLiteral("color: %1;").arg(Text.name()));
        ElidingLabel *coloured = labelIn(parent, 30);
        coloured->setTextColor(Text);
        page->show();
        // A sheet set now restyles labels that are already showing, which must not undo the colour
        // set before.
        if (c.sheetAfterShown)
            page->setStyleSheet(c.sheet);

        const QImage expected = sheeted->grab().toImage();
        EXPECT_EQ(coloured->grab().toImage(), expected);
        // Matching pixels could also come from a label that gave itself a sheet, so this rules
        // that way out.
        EXPECT_TRUE(coloured->styleSheet().isEmpty());
    }
}

} // namespace

// The width a row lays its neighbours out by follows the label's font and
// text, measured once for each.
TEST(ElidingLabelColourTest, measuresItsTextInItsPresentFont)
{
    ElidingLabel label;
    EXPECT_EQ(label.textAdvance(), 0);
    // The second step changes the font alone, the third both, the last the text alone, which
    // brings back the first pair. A width kept from an earlier step would differ from the metrics
    // in one of them.
    for (const auto &[pixels, text] : {std::pair{12, QStringLiteral("85折")},
                                       {18, QStringLiteral("85折")},
                                       {12, QStringLiteral("全价")},
                                       {12, QStringLiteral("85折")}}) {
        QFont font = label.font();
        font.setPixelSize(pixels);
        label.setFont(font);
        label.setText(text);
        EXPECT_EQ(label.textAdvance(), label.fontMetrics().horizontalAdvance(text))
            << pixels << " " << qPrintable(text);
    }
}
