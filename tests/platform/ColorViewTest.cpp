#include "platform/ColorView.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <memory>

using namespace platform;

namespace {

const QColor Hairline(0xc7, 0xc7, 0xc7);

struct Host
{
    std::unique_ptr<QWidget> root;
    QWidget *parent; // where the coloured views go
};

Host underPageSheet(const QString &sheet)
{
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

        const auto at = [&](QWidget *view, int x) { return view->mapTo(host.root.get(), QPoint(x, 0)); };
        EXPECT_EQ(pixel(host.root.get(), at(line, 50)), Hairline);
        EXPECT_NE(pixel(host.root.get(), at(line, 50) - QPoint(0, 1)), Hairline);
        EXPECT_EQ(pixel(host.root.get(), at(band, 60) + QPoint(0, 5)), QColor(25, 25, 25));

        line->setColor(QColor(0x07, 0x9c, 0xeb));
        EXPECT_EQ(pixel(host.root.get(), at(line, 50)), QColor(0x07, 0x9c, 0xeb));
    }
}

} // namespace
