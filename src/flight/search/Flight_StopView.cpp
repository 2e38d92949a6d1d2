/*
 * Shows a flight's stop-overs in a small box with a title, a table of lines and an OK button,
 * centred on a cover. showStops() chooses between the box, an alert and nothing; for the box, the
 * message is split into lines that the table then reads. The box is created on the heap and lives
 * until remove() is called, which the OK button does.
 */
#include "Flight_StopView.h"

#include "platform/Alert.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LineView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

Flight_StopView::Flight_StopView(const QRect &frame, QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    setObjectName(QStringLiteral("Flight_StopView"));
    resize(frame.size());

    title = new ui::Button(this);
    title->setTitle(QStringLiteral("经停信息"));
    title->setTitleColor(Qt::black);
    title->setImage(platform::Images::named(QStringLiteral("icon_tuigaiqian")));
    line_1 = ui::lineView({}, this);
    line_2 = ui::lineView({}, this);
    OK = new QPushButton(QStringLiteral("确定"), this);
    OK->setFlat(true);
    OK->setObjectName(QStringLiteral("OK"));
    connect(OK, &QPushButton::clicked, this, [this] { remove(); });
    tableView = new platform::TableView(platform::TableView::Style::Plain, this);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    layout(frame.width(), frame.height());

    // Comes last, so the box is already built and laid out when the cover takes it. Whether a
    // cover was obtained decides in remove() how the box goes away.
    m_cover = platform::Cover::show();
    if (m_cover)
        m_cover->addCentered(this, frame.size());
}

Flight_StopView::~Flight_StopView() = default;

QStringList Flight_StopView::linesOf(const QString &message)
{
    // "经停机场&武汉,到达&10:20" becomes the two lines "经停机场：武汉" and "到达：10:20". An empty message would
    // still give one blank line, so showStops() tests for that first.
    QString text = message;
    text.replace(u'&', QStringLiteral("："));
    return text.split(u',');
}

Flight_StopView *Flight_StopView::showLines(const QStringList &lines)
{
    auto *view = new Flight_StopView(QRect(50, 150, 200, 200));
    view->stopView(lines);
    return view;
}

void Flight_StopView::stopView(const QStringList &lines)
{
    // The lines must be in place before the reload, since cells and row heights are read from
    // mainArray.
    mainArray = lines;
    tableView->reloadData();
}

void Flight_StopView::remove()
{
    if (m_cover) {
        m_cover->remove(); // takes the box with it
        m_cover = nullptr;
        return;
    }
    // Deferred because remove() runs inside the click of OK, a child of this box; deleting at once
    // would destroy the button while its signal is still being delivered.
    deleteLater();
}

platform::TableViewCell *Flight_StopView::cellForRowAtIndexPath(platform::TableView *table,
                                                                const platform::IndexPath &indexPath)
{
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("Flight_StopViewCell"));
    if (!cell) {
        cell =
            new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("Flight_StopViewCell"));
        // A long airport name ("经停机场：武汉天河国际机场") goes on to a second line.
        cell->textLabel()->setFont(lineFont());
        cell->textLabel()->setWordWrap(true);
    }
    // Set for reused cells as well, which still hold the text of their earlier row.
    cell->textLabel()->setText(mainArray.value(indexPath.row));
    return cell;
}

qreal Flight_StopView::heightForRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    // Must use the same font and width as the cell's label, or wrapped lines are cut off. The
    // lower bound of 1 keeps the width positive while the table is still narrow.
    const int textWidth = qMax(1, table->width() - 2 * LineMargin);
    const QRect text =
        QFontMetrics(lineFont())
            .boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, mainArray.value(indexPath.row));
    return qMax(30, text.height() + 10);
}

QFont Flight_StopView::lineFont()
{
    return platform::Fonts::system(14);
}

void Flight_StopView::layout(int w, int h)
{
    title->setGeometry(0, 0, w, 40);
    line_1->setGeometry(0, 40, w, 1);
    OK->setGeometry(0, h - 40, w, 40);
    line_2->setGeometry(0, h - 41, w, 1);
    // The 82 is two bars of 40 and two lines of 1. In a box 200 high the table takes 118, from 41
    // up to line_2 at 159.
    tableView->setGeometry(0, 41, w, qMax(0, h - 82));
}

void Flight_StopView::showStops(bool good, const QString &message, bool alertWhenEmpty)
{
    // A failed look-up brings the alert in any case. A good one with an empty message brings it
    // only when alertWhenEmpty is set, and otherwise shows nothing.
    if (good && !message.isEmpty())
        showLines(linesOf(message));
    else if (!good || alertWhenEmpty)
        platform::Alert::show(QStringLiteral("经停信息"), QStringLiteral("暂无"), {QStringLiteral("确定")});
}
