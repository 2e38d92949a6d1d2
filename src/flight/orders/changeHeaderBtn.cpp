#include "changeHeaderBtn.h"

#include "FlightOrderRules.h"

#include "orders/OrderCellKit.h"
#include "platform/Accessibility.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "ui/Button.h"

#include <QLabel>
#include <QRegion>

changeHeaderBtn::changeHeaderBtn(const QRect &frame, const passengersModel &model, QWidget *parent)
    : QPushButton(parent)
    , m_SeleModel(model)
    , m_pe_Id(model.PE_ID)
{
    using namespace orders;
    setGeometry(frame);
    // The head draws no text of its own: a screen reader names it by the passenger.
    setAccessibleName(model.PE_NAME);
    setFlat(true);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    const int w = frame.width();
    const int side = w * 4 / 5;

    HeadImage = orders::icon(this, QRect(w / 10, 0, side, side), QStringLiteral("ico_user_logo"));
    HeadImage->setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
    HeadImage->setAttribute(Qt::WA_TransparentForMouseEvents);

    detailNameLabel =
        label(this, QRect(0, side + 5, w, 18), model.PE_NAME, QStringLiteral("#333333"), 14, Qt::AlignCenter);
    detailNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The badge is wider than the head and reaches past its right edge, so it
    // stands beside the head rather than inside it, where it would be cut off.
    QWidget *badgeParent = parent ? parent : this;
    const QPoint badgeOrigin = (parent ? frame.topLeft() : QPoint()) + QPoint(w / 10 + 10, 0);
    detailStatusLabel = label(badgeParent, QRect(badgeOrigin, QSize(qRound(scaled(55)), 18)), model.PE_Sign_States,
                              QStringLiteral("#ffffff"), 10, Qt::AlignCenter);
    detailStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    selectBtn = new ui::Button(this);
    selectBtn->setGeometry((w - 18) / 2, side + 5 + 18 + 5, 18, 18);
    selectBtn->setImage(platform::Images::named(QStringLiteral("icon_log_unremeber")), ui::Button::Normal);
    selectBtn->setImage(platform::Images::named(QStringLiteral("remember")), ui::Button::Selected);
    // The mark only shows the choice; a tap anywhere on the head makes it.
    selectBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    selectBtn->setAccessibleName(model.PE_NAME);
    // The head grows with the screen and on a wide one its mark reaches below
    // the 86 points the cell gives; the phone does not clip it, so neither do we.
    const int markBottom = selectBtn->geometry().bottom() + 1;
    if (markBottom > height())
        resize(width(), markBottom);
    setMarked(false);
}

changeHeaderBtn::~changeHeaderBtn()
{
    if (detailStatusLabel && detailStatusLabel->parent() != this)
        delete detailStatusLabel;
}

void changeHeaderBtn::applyHeadRule()
{
    const flightorders::HeadBadge badge = flightorders::headBadge(m_SeleModel);
    detailStatusLabel->setText(badge.text);
    detailStatusLabel->setVisible(badge.shown);
    if (badge.shown)
        detailStatusLabel->setStyleSheet(
            QStringLiteral("background-color: %1; color: white; border-radius: 5px;").arg(badge.color.name()));
    m_choosable = badge.choosable;
    setEnabled(badge.choosable);
    selectBtn->setVisible(badge.choosable);
}

bool changeHeaderBtn::isMarked() const
{
    return selectBtn->isSelected();
}

void changeHeaderBtn::setMarked(bool marked)
{
    selectBtn->setSelected(marked);
    // A reader hears the head itself as the choice, with its mark's state.
    platform::Accessibility::setChoice(this, platform::Accessibility::Choice{marked, false});
}

bool changeHeaderBtn::toggleMark()
{
    if (!m_choosable)
        return false;
    setEnabled(false);
    setMarked(!isMarked());
    return true;
}
