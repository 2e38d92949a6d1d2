/*
 * Lists the trips it is given and reports the answer through one signal. setMainArray() stores the
 * texts and reloads the table, which calls back into this object for the row count and the cells.
 * Both buttons go through cancelView(), which turns the tapped button into an Answer. layout()
 * fixes the heading at the top and the buttons at the bottom, with the table in between.
 */
#include "SimilarStroke.h"

#include "SimilarStrokeCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/TableView.h"
#include "ui/Button.h"

#include <QPushButton>

namespace {

QWidget *hairline(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: rgb(199, 199, 199);"));
    return line;
}

} // namespace

SimilarStroke::SimilarStroke(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    // A QWidget subclass without its own painting does not draw its style sheet background unless
    // this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    // The class selector keeps the white from passing to the child widgets.
    setStyleSheet(QStringLiteral("SimilarStroke { background-color: white; }"));

    title = new ui::Button(this);
    title->setObjectName(QStringLiteral("title"));
    title->setImage(platform::Images::named(QStringLiteral("icon_warnning")));
    title->setTitle(QStringLiteral("相似行程"));
    title->setTitleColor(Qt::black);
    title->setImageEdgeInsets(QMargins(0, 0, 15, 0));
    title->setFocusPolicy(Qt::NoFocus);

    line_1 = hairline(this);
    line_2 = hairline(this);

    mainTableView = new platform::TableView(platform::TableView::Style::Plain, this);
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setRowHeight(RowHeight);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    const auto button = [this](const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setFlat(true);
        b->setFont(platform::Fonts::system(14));
        b->setStyleSheet(QStringLiteral("QPushButton { color: #079ceb; border: none; background: transparent; }"));
        connect(b, &QPushButton::clicked, this, [this, b] { cancelView(b); });
        return b;
    };
    cancel = button(QStringLiteral("取消"));
    determine = button(QStringLiteral("确定"));

    setGeometry(frame);
    // A widget not yet shown gets its resize event only on showing, so the children are placed
    // here by hand.
    layout(width(), height());
}

void SimilarStroke::setMainArray(const QStringList &trips)
{
    m_mainArray = trips;
    mainTableView->reloadData();
}

void SimilarStroke::cancelView(QPushButton *sender)
{
    // A button other than determine counts as Cancel; a null sender is ignored.
    if (sender)
        emit strokeBlock(sender == determine ? Answer::Determine : Answer::Cancel);
}

platform::TableViewCell *SimilarStroke::cellForRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<SimilarStrokeCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("SimilarStrokeCell")));
    // The cast gives null when no cell is waiting for reuse. A new one carries the same identifier
    // by default, so it can be reused later.
    if (!cell)
        cell = new SimilarStrokeCell;
    cell->setTrip(m_mainArray.value(indexPath.row));
    return cell;
}

void SimilarStroke::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    // Keeps the tapped row white; the tap is neither stored nor reported to the owner.
    if (platform::TableViewCell *cell = tableView->cellForRowAtIndexPath(indexPath))
        cell->setBackgroundColor(Qt::white);
}

void SimilarStroke::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void SimilarStroke::layout(int W, int H)
{
    title->setGeometry(0, 0, W, 40);
    line_1->setGeometry(0, 40, W, 1);
    cancel->setGeometry(0, H - 40, W / 2, 40);
    // Takes the odd pixel: a width of 301 splits into 150 and 151.
    determine->setGeometry(W / 2, H - 40, W - W / 2, 40);
    line_2->setGeometry(0, H - 41, W, 1);
    mainTableView->setGeometry(0, 41, W, qMax(0, H - 41 - 40));
}
