/*
 * Keeps one shared route table; reset assigns over it, so references stay valid.
 */
#include "AppRoutes.h"

namespace ui {

AppRoutes &AppRoutes::shared()
{
    static AppRoutes routes;
    return routes;
}

void AppRoutes::reset()
{
    shared() = AppRoutes();
}

} // namespace ui
