/*
 * Keeps the session's values as named files and forwards the work to Documents. Readers must match
 * the way a file was written: the three fixed names are read as text, the array and dictionary
 * readers expect property lists.
 */
#include "DataBase.h"

#include "platform/Documents.h"

using platform::Documents;

void DataBase::senderWithKeepCatalogue(const QString &name, const QVariant &content) const
{
    // Without content an existing file keeps what it held; clearing it takes senderWithDelete.
    if (!content.isValid() || content.isNull())
        return;
    if (content.typeId() == QMetaType::QString)
        Documents::writeText(name, content.toString());
    else
        Documents::writePropertyList(name, content);
}

QString DataBase::senderWithOpenCata(const QString &name) const
{
    return Documents::path(name);
}

std::optional<QString> DataBase::senderWithOpenRight_ID() const
{
    // The file holds plain text whatever its ending suggests. CodeModel::signedIn takes Right_ID
    // from here.
    return Documents::readText("UserID.sql");
}

std::optional<QString> DataBase::senderWithOpenUserNumber() const
{
    return Documents::readText("UserNumber.sql");
}

std::optional<QString> DataBase::senderWithOpenTrapWay() const
{
    return Documents::readText("UserTripData.sql");
}

void DataBase::senderWithDelete(const QString &name) const
{
    if (Documents::exists(name))
        Documents::remove(name);
}

std::optional<QVariantList> DataBase::arrayWithContentsOfFile(const QString &name) const
{
    return Documents::readArray(name);
}

std::optional<QVariantMap> DataBase::dictionaryWithContentsOfFile(const QString &name) const
{
    return Documents::readDictionary(name);
}
