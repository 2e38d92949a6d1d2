#include "HeaderLabelText.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QFontMetrics>
#include <QLabel>

#include <climits>

HeaderLabelText::HeaderLabelText(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HeaderLabelText"));
    title = new QLabel(QStringLiteral("担保规则:"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(platform::Fonts::system(13));
    title->setStyleSheet(QStringLiteral("color:#333333;background:transparent;"));
    img = new platform::ImageView(this);
    img->setObjectName(QStringLiteral("img"));
    img->setImageNamed(QStringLiteral("ico_attention"));
    header = new QLabel(this);
    header->setObjectName(QStringLiteral("header"));
    header->setFont(platform::Fonts::system(12));
    header->setStyleSheet(QStringLiteral("color:#6d6d6d;background:transparent;"));
    header->setWordWrap(true);
    // The owner makes the frame 10 higher than the text and lets it begin
    // just above the caption's foot: centred, the text starts clear of it.
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Neither depends on the view's size; the owner frames `header`.
    title->setGeometry(15, 15, 120, 14);
    img->setGeometry(15, title->geometry().bottom() + 1 + 5, 15, 15);
}

int HeaderLabelText::ruleHeight(const QString &rule, int viewWidth)
{
    const QFontMetrics metrics(platform::Fonts::system(12));
    return metrics.boundingRect(QRect(0, 0, qMax(1, viewWidth - 51), INT_MAX / 2), Qt::TextWordWrap, rule).height();
}

void HeaderLabelText::setRule(const QString &rule, int viewWidth)
{
    const int t = ruleHeight(rule, viewWidth);
    setGeometry(0, 0, viewWidth, t + 35);
    header->setGeometry(35, 26, viewWidth - 45, t + 10);
    header->setText(rule);
    setRuleShown(true);
}

void HeaderLabelText::setRuleShown(bool shown)
{
    title->setVisible(shown);
    img->setVisible(shown);
    header->setVisible(shown);
}
