#include "Fonts.h"

#include <QApplication>

namespace platform {

QFont Fonts::system(qreal size)
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QFont Fonts::named(const QString &family, qreal size)
{
    QFont font = system(size);
    font.setFamilies({family});
    return font;
}

} // namespace platform
