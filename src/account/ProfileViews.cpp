#include "ProfileViews.h"

#include <QDate>

namespace account {

QString expiryText(const QString &hastime)
{
    return hastime.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : hastime.left(10);
}

} // namespace account
