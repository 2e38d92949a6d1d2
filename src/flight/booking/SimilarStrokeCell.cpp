/*
 * Splits a trip text over two labels and stacks them at equal heights in the row.
 */
#include "SimilarStrokeCell.h"

#include "platform/Fonts.h"

#include <QLabel>

SimilarStrokeCell::SimilarStrokeCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Value1, reuseIdentifier, parent)
{
    trip = new QLabel(contentView());
    trip->setObjectName(QStringLiteral("trip"));
    trip->setFont(platform::Fonts::system(13));
    people = new QLabel(contentView());
    people->setObjectName(QStringLiteral("people"));
    people->setFont(platform::Fonts::system(13));
}

void SimilarStrokeCell::setTrip(const QString &text)
{
    // "A,B,C" puts "AB" in the first line and "C" in the second; value() gives empty text for a
    // missing field.
    const QStringList fields = text.split(QLatin1Char(','));
    trip->setText(fields.value(0) + fields.value(1));
    people->setText(fields.value(2));
}

void SimilarStrokeCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const QRect content = contentView()->rect();
    // Two lines with their gaps inside the row.
    const int half = (content.height() - 15) / 2;
    // A 60 high row gives lines of 22: the first covers 5 to 27, the second 32 to 54.
    trip->setGeometry(5, 5, content.width() - 10, half);
    people->setGeometry(5, 5 + half + 5, content.width() - 10, half);
}
