#include "Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QHash>

namespace platform {

namespace {

// The family a request for `family` is drawn in, empty for the system
// font's own; looked up once per family (fonts are not installed while the
// app runs).
QHash<QString, QString> &drawnFamilies()
{
    static QHash<QString, QString> drawn;
    return drawn;
}

QString drawnFamily(const QString &family)
{
    QHash<QString, QString> &drawn = drawnFamilies();
    const auto known = drawn.constFind(family);
    if (known != drawn.cend())
        return *known;
    QFont asked = QApplication::font();
    asked.setFamilies({family});
    const QString face = QFontInfo(asked).family();
    return *drawn.insert(family, face == QFontInfo(QApplication::font()).family() ? QString() : face);
}

} // namespace

QFont Fonts::system(qreal size)
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QFont Fonts::named(const QString &family, qreal size)
{
    QFont font = system(size);
    const QString face = drawnFamily(family);
    if (!face.isEmpty())
        font.setFamilies({face});
    return font;
}

QStringList Fonts::namedFamilies()
{
    return drawnFamilies().keys();
}

} // namespace platform
