#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace platform {

// Installs one filter of this kind on the application, once: owned by the
// application, so that a later application gets a filter of its own.
template <class Filter>
void installAppFilter()
{
    static QPointer<Filter> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (filter || !app)
        return;
    filter = new Filter;
    filter->setParent(app);
    app->installEventFilter(filter);
}

} // namespace platform
