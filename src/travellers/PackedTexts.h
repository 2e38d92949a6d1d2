#pragma once

#include <QString>
#include <QStringList>

// The packed texts the service sends for a person: documents separated by
// "|", fields by ",". Pages that show one document read the first.
namespace travellers {

// The fields of the first document (the text before the first "|").
inline QStringList firstDocumentFields(const QString &sysUserNo)
{
    return sysUserNo.section(u'|', 0, 0).split(u',');
}

// Every document, each as its own text.
inline QStringList documents(const QString &sysUserNo)
{
    return sysUserNo.split(u'|');
}

// The nine document types in the order the pop-ups offer them; the last is "其他".
inline const QStringList &documentTypeNames()
{
    static const QStringList names{QStringLiteral("身份证"), QStringLiteral("护照"),   QStringLiteral("港澳通行证"),
                                   QStringLiteral("军官证"), QStringLiteral("回乡证"), QStringLiteral("台胞证"),
                                   QStringLiteral("海员证"), QStringLiteral("外国人永久居住证"),
                                   QStringLiteral("其他")};
    return names;
}

} // namespace travellers
