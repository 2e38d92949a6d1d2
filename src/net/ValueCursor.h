#pragma once

#include <QJsonValue>
#include <QString>

#include <string_view>

namespace net {

// One value of a reply read where it stands in the reply's tree, so that
// records take their fields without a QJsonValue in between. ReplyBody
// hands them out; each is read once, in the order of the reply.
class ValueCursor
{
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    virtual ~ValueCursor() = default;

    virtual Kind kind() = 0;
    // The value as textOf reads it.
    virtual QString text() = 0;
    // A text's UTF-8 bytes, unescaped; false for anything but a text. The
    // bytes stay valid while the reply is being read.
    virtual bool utf8Text(std::string_view &out) = 0;
    // The value as a QJsonValue (dictionaries and lists whole).
    virtual QJsonValue value() = 0;
    // How many items a list holds; 0 for anything else. Only before items().
    virtual qsizetype count() = 0;
    // How many of a list's items are dictionaries; 0 for anything else. Only before items().
    virtual qsizetype dictionaryCount() = 0;

    // Each key (as UTF-8) and value of a dictionary, in the reply's order,
    // duplicates included; nothing for anything else.
    template <class F>
    void members(F &&f)
    {
        eachMember(&f, [](void *c, std::string_view key, ValueCursor &v) { (*static_cast<F *>(c))(key, v); });
    }
    // Each item of a list; nothing for anything else.
    template <class F>
    void items(F &&f)
    {
        eachItem(&f, [](void *c, ValueCursor &v) { (*static_cast<F *>(c))(v); });
    }

protected:
    using MemberFn = void (*)(void *, std::string_view, ValueCursor &);
    using ItemFn = void (*)(void *, ValueCursor &);
    virtual void eachMember(void *context, MemberFn fn) = 0;
    virtual void eachItem(void *context, ItemFn fn) = 0;
};

} // namespace net
