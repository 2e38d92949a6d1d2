/*
 * Builds an approval card from a list of steps: an icon and heading, a rule, the department line,
 * and below them one approView per step with a button for its remark. Widths scale with the screen
 * against a base of 375, while the heading and department lines have fixed heights. A tap on a
 * remark goes from the button's tag through remarkTapped to the delegate, which receives the
 * step's model.
 */
#include "approInformationTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"

#include <QLabel>

namespace {

QRect below(const QWidget *w)
{
    return w->geometry();
}

} // namespace

approInformationTableViewCell::approInformationTableViewCell(Style style, const QString &reuseIdentifier,
                                                             const QList<approInforModel> &approvArr, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_steps(approvArr)
{
    // Sizes come from the screen, not from the cell, and build runs just this once, so a later
    // resize of the cell does not recompute them.
    build(platform::Screen::width(), platform::Screen::height());
}

void approInformationTableViewCell::build(int W, int H)
{
    const QColor caption = ui::colorWithHexString(QStringLiteral("#6D6D6D"));
    QWidget *content = contentView();

    approImageView = new platform::ImageView(content);
    approImageView->setContentMode(platform::ImageView::ScaleAspectFit);
    approImageView->setImageNamed(QStringLiteral("ico_check"));
    approImageView->setGeometry(int(W * 17.5 / 375), 10, 18, 18);
    const int iconLeft = approImageView->x();
    const int iconRight = iconLeft + 18;
    const int iconBottom = 10 + 18;

    auto *header = new QLabel(QStringLiteral("审批信息"), content);
    header->setGeometry(iconRight + 14, 10, int(W * 100.0 / 375), 20);
    header->setFont(platform::Fonts::system(14));
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, caption);
    header->setPalette(palette);

    ui::lineView(QRect(iconLeft, iconBottom + 10, W - 2 * iconLeft, 1), content);
    // The icon ends at 28 and the rule sits at 38, so this is 38.6 and the title below starts at
    // int(48.6) = 48.
    const qreal ruleBottom = iconBottom + 10 + 0.6;

    approTitle = new QLabel(QStringLiteral("审批部门"), content);
    approTitle->setGeometry(iconRight + 14, int(ruleBottom + 10), int(W * 100.0 / 375), 18);
    approTitle->setPalette(palette);

    approDepartment = new QLabel(content);
    // The right edge mirrors the icon's left margin: at width 375, iconLeft is 17 and x is 208, so
    // the label ends at 208 + 150 = 358 = 375 - 17.
    approDepartment->setGeometry(int(W - W * 0.4 - iconLeft), approTitle->y(), int(W * 0.4), 18);
    approDepartment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette departmentPalette = approDepartment->palette();
    departmentPalette.setColor(QPalette::WindowText, QColor(51, 51, 51));
    approDepartment->setPalette(departmentPalette);

    detaileLabel = new QLabel(content);
    detaileLabel->hide();

    // This is 48 + 18 = 66, so the steps start at 66, 126, 186 and so on.
    const int departmentBottom = approDepartment->y() + approDepartment->height();
    for (int i = 0; i < m_steps.size(); ++i) {
        auto *step =
            new approView(QRect(0, departmentBottom + 60 * i, W, int((H - 64) * 65.0 / 603)), m_steps[i], content);
        const QRect level = below(step->approvalLevel);
        const QRect name = below(step->approvalName);
        // A remark longer than its line ends in "…"; the whole of it opens on a tap.
        auto *note = new ui::Button(step);
        note->setTitle(m_steps[i].CHECKEX_HF_CHECK_CONTENT);
        note->setTitleColor(QColor(51, 51, 51));
        note->setContentHorizontalAlignment(Qt::AlignRight);
        // At width 375 the level label ends at 149, so the button starts at 154 and is 206 wide.
        // Its y of 10 + 18 + 10 = 38 puts it level with the step's remark caption.
        note->setGeometry(level.x() + level.width() + 5, name.y() + name.height() + 10,
                          W - (level.x() + level.width() + int(W * 20.0 / 375)), 18);
        note->setFont(platform::Fonts::system(14));
        note->setProperty("tag", 3500 + i);
        // An empty remark leaves an invisible button with nothing to open.
        note->setVisible(!m_steps[i].CHECKEX_HF_CHECK_CONTENT.isEmpty());
        // The tag carries the step index plus 3500, so a click on tag 3502 opens m_steps[2].
        connect(note, &QPushButton::clicked, this,
                [this, note] { remarkTapped(note->property("tag").toInt() - 3500); });
        step->approvalnote = note;
        m_stepViews.append(step);
    }
}

void approInformationTableViewCell::remarkTapped(int index)
{
    if (delegate && index >= 0 && index < m_steps.size())
        delegate->approTabVClick(this, m_steps[index]);
}
