/*
 * Builds and lays out a phone entry row by hand. The constructor creates the children and connects
 * the clear button, then calls awakeFromNib for texts and fonts, so the children must exist by
 * then. Typing is not forwarded; only deleteText emits blockTEL.
 */
#include "ContactPhoneCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextField.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int ClearButtonWidth = 40;
}

ContactPhoneCell::ContactPhoneCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_textFileRight(new platform::TextField(contentView()))
    , m_rightBtnImage(new QToolButton(contentView()))
    , m_leftLabel(new QLabel(contentView()))
    , m_leftImg(new platform::ImageView(contentView()))
{
    m_rightBtnImage->setIcon(QWidget::style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_rightBtnImage->setAutoRaise(true);
    m_rightBtnImage->setAccessibleName(QStringLiteral("清除"));
    connect(m_rightBtnImage, &QToolButton::clicked, this, [this] { deleteText(m_rightBtnImage); });
    awakeFromNib();
}

void ContactPhoneCell::awakeFromNib()
{
    m_leftImg->setContentMode(platform::ImageView::ScaleAspectFit);
    m_leftImg->setImageNamed(QStringLiteral("ico_tel"));
    m_leftLabel->setText(QStringLiteral("联系手机"));
    m_leftLabel->setFont(platform::Fonts::system(14));
    m_textFileRight->setFont(platform::Fonts::system(14));
    m_textFileRight->setFrame(false);
    m_textFileRight->setStyleSheet(QStringLiteral("background: transparent;"));
    // Only a keyboard preference: other characters can still be entered, so the owner may read
    // more than digits.
    m_textFileRight->setInputMethodHints(Qt::ImhPreferNumbers);
}

void ContactPhoneCell::deleteText(QObject *)
{
    m_textFileRight->clear();
    emit blockTEL(QStringLiteral(""));
}

void ContactPhoneCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // The screen's width, not the row's, picks the left margin.
    const int W = platform::Screen::width();
    const QSize size = contentView()->size();
    m_leftImg->setGeometry(W > 375 ? 20 : 15, 13, 18, 18);
    // QRect::right() is the last pixel inside, hence the + 1. With a margin of 20 the icon ends at
    // 37, the label starts at 53 and the field at 143.
    m_leftLabel->setGeometry(m_leftImg->geometry().right() + 1 + 15, 13, 80, 17);
    const int fieldLeft = m_leftLabel->geometry().right() + 1 + 10;
    m_rightBtnImage->setGeometry(size.width() - ClearButtonWidth, 0, ClearButtonWidth, size.height());
    // The field ends where the clear button begins, and shrinks to zero width in a row too narrow
    // for both.
    m_textFileRight->setGeometry(fieldLeft, 0, qMax(0, m_rightBtnImage->x() - fieldLeft), size.height());
}
