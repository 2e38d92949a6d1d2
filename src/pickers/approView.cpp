/*
 * Lays out one approval step in its constructor: the level at the left, name and status badge
 * towards the right, and the remark caption below. Widths scale from a base of 375. The model's
 * state and result codes decide the badge's text and colour and whether a time follows the name.
 * The remark itself is not filled in here; approvalnote stays null until the owner sets it.
 */
#include "approView.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QLabel>

namespace {

void setColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

approView::approView(const QRect &frame, const approInforModel &model, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    // A frame without width falls back to the screen width, so the scaled sizes do not collapse to
    // zero.
    const qreal W = frame.width() > 0 ? frame.width() : platform::Screen::width();
    const QColor caption = ui::colorWithHexString(QStringLiteral("#6D6D6D"));

    approvalLevel = new QLabel(QStringLiteral("%1级审批人").arg(model.CHECKEX_INDEX), this);
    approvalLevel->setGeometry(49, 10, int(W * 100 / 375), 18);
    approvalLevel->setFont(platform::Fonts::system(14));
    setColor(approvalLevel, caption);

    approvalStatus = new QLabel(this);
    approvalStatus->setGeometry(int(W * 0.8), 8, int(W * 60 / 375), 23);
    approvalStatus->setFont(platform::Fonts::system(14));
    approvalStatus->setAlignment(Qt::AlignCenter);

    approvalName = new QLabel(this);
    // At width 375 the badge starts at 300, so the name runs from 115 to 290 and leaves a gap of
    // 10.
    approvalName->setGeometry(approvalStatus->x() - int(W * 185 / 375), 10, int(W * 175 / 375), 18);
    approvalName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    approvalName->setFont(platform::Fonts::system(W * 14 / 375));
    setColor(approvalName, QColor(51, 51, 51));

    QString badge;
    // Red stays for both pending and refused steps; a pass replaces it.
    QColor badgeColor(255, 0, 0);
    QString name = model.CHECKEX_USER_NAME;
    if (model.CHECKEX_STATES == QLatin1String("0")) {
        badge = QStringLiteral("未审批");
    } else {
        // Steps in state "0" show no time. A time written as yyyy-MM-dd HH:mm:ss loses its seconds
        // here.
        name += model.CHECKEX_HF_TIME.left(16);
        // A value other than "1", even an empty one, counts as refused.
        if (model.CHECKEX_HF_CONTENT == QLatin1String("1")) {
            badge = QStringLiteral("已通过");
            badgeColor = ui::colorWithHexString(QStringLiteral("#18A145"));
        } else {
            badge = QStringLiteral("未通过");
        }
    }
    approvalStatus->setText(badge);
    approvalStatus->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: %2px; }")
                                      .arg(badgeColor.name())
                                      .arg(W * 5 / 375));
    approvalName->setText(name);

    noteCaption = new QLabel(QStringLiteral("审批备注"), this);
    // QRect::bottom() is y + height - 1, hence the added 1: 27 + 1 + 10 = 38.
    noteCaption->setGeometry(49, approvalName->geometry().bottom() + 1 + 10, int(W * 100 / 375), 18);
    noteCaption->setFont(platform::Fonts::system(14));
    setColor(noteCaption, caption);
}
