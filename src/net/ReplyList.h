#pragma once

#include "ValueCursor.h"

#include <QStringList>

#include <memory>

namespace net {

class ReplyBody;

// A list of a reply left where it stands and read an item at a time, so
// that a long list is never made whole beside the reply (a table of the
// service's can run to megabytes). As a dictionary of the reply holds it:
// of duplicate keys the last counts.
class ReplyList
{
public:
    ReplyList() = default;
    ReplyList(std::shared_ptr<const ReplyBody> body, QStringList path);

    // How many of its items are dictionaries; none for anything but a list.
    qsizetype records() const;
    // Each item, in the reply's order; nothing for anything but a list.
    template <class F>
    void each(F &&take) const
    {
        eachItem(&take, [](void *c, ValueCursor &item) { (*static_cast<F *>(c))(item); });
    }

private:
    // Calls take once, with the value at the path, or none when it has none.
    void atPath(void *context, void (*take)(void *, ValueCursor *)) const;
    void eachItem(void *context, void (*take)(void *, ValueCursor &)) const;

    std::shared_ptr<const ReplyBody> m_body;
    QStringList m_path;
};

} // namespace net
