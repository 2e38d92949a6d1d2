/*
 * Builds the list of names on the first call and returns a reference to that same list from then
 * on, so callers share one copy.
 */
#include "DocumentTypes.h"

namespace ui {

const QStringList &documentTypes()
{
    static const QStringList names{QStringLiteral("身份证"),     QStringLiteral("护照"),
                                   QStringLiteral("港澳通行证"), QStringLiteral("军官证"),
                                   QStringLiteral("回乡证"),     QStringLiteral("台胞证"),
                                   QStringLiteral("海员证"),     QStringLiteral("外国人永久居住证"),
                                   QStringLiteral("其他")};
    return names;
}

} // namespace ui
