/*
 * Checks by their pixels that coloured views paint what they should, wherever they sit. One test
 * places them under style sheets and inside a list, where inherited backgrounds could paint over
 * them. The other compares a rounded view with a box rounded by a style sheet, image against
 * image.
 */
#include "platform/ColorView.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <memory>

using namespace platform;

namespace {

const QColor Hairline(0xc7, 0xc7, 0xc7);

// The root owns the parent through Qt's widget tree, so a test keeps the Host alive for as long as
// it uses the views placed inside.
struct Host
{
    std::unique_ptr<QWidget> root;
    QWidget *parent; // where the coloured views go
};

Host underPageSheet(const QString &sheet)
{
    // The sheet is set on the root and not on the page, so what reaches the page and the views in
    // it comes down from an ancestor.
    auto root = std::make_unique<QWidget>();
    root->setStyleSheet(sheet);
    auto *page = new QWidget(root.get());
    page->setGeometry(0, 0, 120, 60);
    return {std::move(root), page};
}

// The rows of a list sit in its viewport, whose background role (base, not
// window) they take.
Host inAList()
{
    auto list = std::make_unique<QAbstractScrollArea>();
    auto *row = new QWidget(list->viewport());
    row->resize(120, 60);
    return {std::move(list), row};
}

// Renders the whole root anew at each call, so a colour changed in between is seen without running
// the event loop.
QColor pixel(QWidget *root, const QPoint &at)
{
    return QColor(root->grab().toImage().pixel(at));
}

TEST(ColorViewTest, drawsItsOwnColourWhateverFillsAroundIt)
{
    const struct
    {
        const char *where;
        std::function<Host()> make;
    } cases[] = {
        {"under a page's style sheet", [] { return underPageSheet("background: white;"); }},
        {"under a page's sheet for every widget", [] { return underPageSheet("QWidget { background-color: #fff; }"); }},
        {"in a row of a list", inAList},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        Host host = c.make();
        host.root->resize(120, 60);
        auto *line = new ColorView(Hairline, host.parent);
        line->setGeometry(10, 20, 100, 1);
        auto *band = new ColorView(QColor(25, 25, 25), host.parent);
        band->setGeometry(0, 40, 120, 10);
        host.root->show();

        // Goes through mapTo because the parent need not start at the root's corner: a list may
        // have a frame around its viewport.
        const auto at = [&](QWidget *view, int x) { return view->mapTo(host.root.get(), QPoint(x, 0)); };
        EXPECT_EQ(pixel(host.root.get(), at(line, 50)), Hairline);
        // The line is one point high, so the pixel above it must still show the background.
        EXPECT_NE(pixel(host.root.get(), at(line, 50) - QPoint(0, 1)), Hairline);
        EXPECT_EQ(pixel(host.root.get(), at(band, 60) + QPoint(0, 5)), QColor(25, 25, 25));

        line->setColor(QColor(0x07, 0x9c, 0xeb));
        EXPECT_EQ(pixel(host.root.get(), at(line, 50)), QColor(0x07, 0x9c, 0xeb));
    }
}

} // namespace

// A rounded view draws the pixels of a box whose style sheet rounds it, on
// whatever lies under it.
TEST(ColorViewTest, roundedCornersDrawAsAStyleSheetsRadius)
{
    // The sizes mix even and odd sides, and 41 by 17 with a radius of 8 leaves almost no straight
    // edge on its short sides.
    const struct
    {
        QSize size;
        qreal radius;
    } cases[] = {{{100, 28}, 10}, {{60, 60}, 5}, {{41, 17}, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 r%3").arg(c.size.width()).arg(c.size.height()).arg(c.radius).toStdString());
        // Takes over the box: it becomes a child of the local widget and is deleted with it on
        // return, so each box can be drawn once and needs no delete. A margin of 4 on each side,
        // 108 by 36 for a box of 100 by 28, keeps the background in the picture around the
        // corners.
        const auto drawn = [&](QWidget *box) {
            QWidget under;
            under.setAutoFillBackground(true);
            QPalette palette = under.palette();
            palette.setColor(QPalette::Window, QColor(0xeb, 0xeb, 0xeb));
            under.setPalette(palette);
            under.resize(c.size + QSize(8, 8));
            box->setParent(&under);
            box->setGeometry(QRect(QPoint(4, 4), c.size));
            return under.grab().toImage();
        };
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("box"));
        // The selector by name keeps the rule to this one box.
        sheet->setStyleSheet(QStringLiteral("#box{background:white;border-radius:%1px;}").arg(c.radius));
        auto *view = new ColorView(Qt::white);
        view->setCornerRadius(c.radius);
        EXPECT_EQ(drawn(view), drawn(sheet));
    }
}
