/*
 * Draws the summary of one application as label and value rows at fixed positions, in a one-way or
 * a return form. setApplyModel() stores the application, fills the labels and lays them out; a
 * later layout pass works from the stored copy. The static height and the layout both depend on
 * the same return check, so they have to be changed together.
 */
#include "SuccessfulApplicationCell.h"

#include "ApplicationTexts.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QFontMetrics>
#include <QLabel>

int SuccessfulApplicationCell::heightFor(const Sys_InternationalApply &apply)
{
    // The two heights differ by 27, the step from one row to the next. Either way 14 remains below
    // the last row: 185 + 17 = 202 of 216, or 175 of 189.
    return intl::submittedIsReturn(apply) ? 216 : 189;
}

SuccessfulApplicationCell::SuccessfulApplicationCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Value1, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const QFont font = platform::Fonts::system(14);
    for (QLabel **label : {&identification, &start_City, &trip, &start_Date, &Return, &end_Date, &user, &userArr,
                           &user_SQ, &current_User, &apply_order, &apply}) {
        *label = new QLabel(contentView());
        (*label)->setFont(font);
        (*label)->setStyleSheet(QStringLiteral("color:#333333;"));
    }
    identification->setAlignment(Qt::AlignCenter);
    trip->setText(QStringLiteral("去        程:"));
    Return->setText(QStringLiteral("返        程:"));
    user->setText(QStringLiteral("乘  机  人:"));
    user_SQ->setText(QStringLiteral("申  请  人:"));
    apply_order->setText(QStringLiteral("申请单号："));
    for (QLabel *title : {trip, Return, user, user_SQ, apply_order})
        title->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
}

void SuccessfulApplicationCell::setApplyModel(const Sys_InternationalApply &model)
{
    // Stored before anything else because layoutSubviews(), called at the end, reads it.
    m_apply = model;
    const bool back = intl::submittedIsReturn(model);
    identification->setText(back ? QStringLiteral("往返") : QStringLiteral("单程"));
    identification->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:5px;")
                                      .arg(back ? QStringLiteral("#ff9500") : QStringLiteral("#079ceb")));
    trip->setText(back ? QStringLiteral("去        程:") : QStringLiteral("单        程:"));
    start_City->setText(QStringLiteral("%1  ———  %2").arg(model.IA_SCITYNAME, model.IA_ECITYNAME));
    start_Date->setText(model.IA_SDATE.left(10));
    end_Date->setText(model.IA_EDATE.left(10));
    apply->setText(model.IA_ID);
    // Set both ways, since a reused cell may have shown the other kind of trip before.
    Return->setVisible(back);
    end_Date->setVisible(back);
    layoutSubviews();
}

void SuccessfulApplicationCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // This label is the last one the constructor makes, so once it exists the others do too.
    if (!apply)
        return;
    const int SW = platform::Screen::width();
    const int CW = contentView()->width();
    identification->setGeometry(15, 15, 50, 25);
    start_City->setGeometry(15, 50, qMax(0, CW - 30), 17);
    trip->setGeometry(15, 77, 70, 17);
    start_Date->setGeometry(95, 77, SW - 110, 17);
    Return->setGeometry(15, 104, SW - 110, 17);
    end_Date->setGeometry(95, 104, SW - 110, 17);
    // One way: the rows below the return date move up by one.
    const int up = intl::submittedIsReturn(m_apply) ? 0 : 27;
    // One way, the passengers' row lands at 131 - 27 = 104, the place of the hidden return row.
    user->setGeometry(15, 131 - up, 70, 17);
    userArr->setGeometry(95, 131 - up, SW - 110, 17);
    user_SQ->setGeometry(15, 158 - up, 70, 17);
    // The line ends inside the cell, whatever the screen's width.
    current_User->setGeometry(95, 158 - up, qMax(0, qMin(SW - 110, CW - 95)), 17);
    // Needs the label's new geometry, so it follows the call that sets it.
    showApplicant(current_User->contentsRect().width());
    apply_order->setGeometry(15, 185 - up, 70, 17);
    apply->setGeometry(95, 185 - up, SW - 110, 17);
}

void SuccessfulApplicationCell::showApplicant(int width)
{
    const QString phone = QStringLiteral("  联系手机：%1").arg(m_apply.IA_LINKPHONE);
    const QFontMetrics metrics = current_User->fontMetrics();
    // The phone part keeps its full width and the name gives way: on a line of 280 with a phone
    // part of 180, the name is cut to 100. Room never drops below 0.
    const int room = qMax(0, width - metrics.horizontalAdvance(phone));
    current_User->setText(metrics.elidedText(m_apply.IA_LINKNAME, Qt::ElideRight, room) + phone);
    // A reader hears the whole name, however little of it the line shows.
    current_User->setAccessibleName(m_apply.IA_LINKNAME + phone);
}
