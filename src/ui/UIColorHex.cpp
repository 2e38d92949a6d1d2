#include "UIColorHex.h"

namespace ui {

namespace {

// A pair that is not two hex digits reads as 0.
float component(QStringView digits)
{
    return float(digits.toInt(nullptr, 16)) / 255.0f;
}

} // namespace

QColor colorWithHexString(const QString &color, qreal alpha)
{
    QString hex = color.trimmed().toUpper();
    // The length is tested before any prefix comes off.
    if (hex.size() < 6)
        return Qt::transparent;
    if (hex.startsWith(QLatin1String("0X")))
        hex.remove(0, 2);
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    if (hex.size() != 6)
        return Qt::transparent;
    const QStringView digits(hex);
    return QColor::fromRgbF(component(digits.mid(0, 2)), component(digits.mid(2, 2)), component(digits.mid(4, 2)),
                            float(qBound(0.0, alpha, 1.0)));
}

QColor colorWithHexString(const QString &color)
{
    return colorWithHexString(color, 1.0);
}

} // namespace ui
