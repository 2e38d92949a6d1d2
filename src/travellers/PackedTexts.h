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

} // namespace travellers
