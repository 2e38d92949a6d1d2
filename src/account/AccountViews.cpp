/*
 * Supplies an opaque mid grey with 109 in each channel.
 */
#include "AccountViews.h"

namespace account {

QColor grey109()
{
    return QColor(109, 109, 109);
}

} // namespace account
