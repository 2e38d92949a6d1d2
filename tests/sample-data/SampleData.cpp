/*
 * Checks the sample service's JSON files against the records the client maps them into.
 * Registrations made elsewhere through the macros collect in one shared registry while the
 * program's statics are set up; the two checks then read whichever registry they are handed. One
 * check splits each file into its replies, follows each registered path and walks the value there
 * beside the record's field table, naming keys that nothing accounts for. The other maps the same
 * places through two readers and compares the results. Both return lines of text, so an empty list
 * means agreement.
 */
#include "SampleData.h"

#include "net/ReplyBody.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QSet>

namespace sample_data {

// A static inside the function is built on first call, so registrars in other source files can add
// to it whatever order their own statics are initialised in.
Registry &registry()
{
    static Registry r;
    return r;
}

// The result is constant: it gives the macro's static bool a value to be initialised with, which
// is what makes the call run before main().
bool add(Mapping mapping)
{
    registry().mappings.push_back(std::move(mapping));
    return true;
}

bool add(Ignored ignored)
{
    registry().ignored.push_back(std::move(ignored));
    return true;
}

namespace {

QString joined(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

// Follows the dotted path one key at a time. Only dictionaries can be stepped through, so a path
// leading on past a list gives Undefined, just as a missing key does; an empty path gives the
// reply itself.
QJsonValue valueAt(const QJsonObject &reply, const QString &path)
{
    if (path.isEmpty())
        return reply;
    QJsonValue value = reply;
    for (const QString &key : path.split(u'.')) {
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(key);
    }
    return value;
}

// A whole reply, or each reply of a case table (its cases and its default).
QList<QPair<QString, QJsonObject>> repliesOf(const QJsonObject &file)
{
    // The empty label marks a plain file; readerDifferences() relies on it to choose which bytes
    // to read.
    if (!file.contains(QLatin1String("cases")))
        return {{QString(), file}};
    QList<QPair<QString, QJsonObject>> out;
    const QJsonArray cases = file.value(QLatin1String("cases")).toArray();
    for (qsizetype i = 0; i < cases.size(); ++i)
        out.append(
            {QStringLiteral(" (case %1)").arg(i + 1), cases.at(i).toObject().value(QLatin1String("reply")).toObject()});
    if (file.contains(QLatin1String("default")))
        out.append({QStringLiteral(" (default)"), file.value(QLatin1String("default")).toObject()});
    return out;
}

bool answered(const QJsonObject &reply)
{
    return net::textOf(reply.value(QLatin1String("FAG"))) == QLatin1String("1");
}

// Built anew for each mapping, with the ignored keys and registered paths of that mapping's file.
// It writes into the caller's list by reference, so that list must outlive it.
class Checker
{
public:
    Checker(const QString &file, const Registry &registry, QStringList &problems)
        : m_file(file)
        , m_problems(problems)
    {
        // Stored as full paths: key "O_ID" ignored at "RET.Sys_Org" becomes "RET.Sys_Org.O_ID",
        // and the same key elsewhere is still reported.
        for (const Ignored &i : registry.ignored)
            if (i.file == file)
                for (const QString &key : i.keys)
                    m_ignored.insert(joined(i.path, key));
        for (const Mapping &m : registry.mappings)
            if (m.file == file) {
                // Kept-whole places count here too, though they have no record, so their key is
                // accepted when the dictionary above them is checked.
                m_registered.insert(m.path);
                if (m.record)
                    m_records.insert(m.path, m.record);
            }
    }

    void check(const QJsonValue &value, const net::FieldTable *record, const QString &recordName, const QString &path,
               const QString &where)
    {
        if (value.isArray()) {
            // List items that are not dictionaries are passed over without a report, and a null
            // value is accepted as well.
            for (const QJsonValue &item : value.toArray())
                if (item.isObject())
                    checkRecord(item.toObject(), record, recordName, path, where);
            return;
        }
        if (value.isObject()) {
            checkRecord(value.toObject(), record, recordName, path, where);
            return;
        }
        if (!value.isNull())
            m_problems << QStringLiteral("%1%2: %3 is neither a dictionary nor a list").arg(m_file, where, path);
    }

private:
    void checkRecord(const QJsonObject &object, const net::FieldTable *record, const QString &recordName,
                     const QString &path, const QString &where)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            const QString keyPath = joined(path, key);
            if (path.isEmpty()
                && (key == QLatin1String("FAG") || key == QLatin1String("Error") || key == QLatin1String("RET")))
                continue; // the envelope, not the record
            if (record->hasKey(key)) {
                // A field with a table of its own is checked one level down, and the record name
                // grows with it, so a report shows the way to the key.
                if (const net::FieldTable *nested = record->nestedTable(key))
                    check(it.value(), nested, recordName + u'.' + key, keyPath, where);
                continue;
            }
            // Only an exact path clears a key: registering "RET.Sys_Org" accounts for "Sys_Org"
            // under "RET", but registering something deeper would not.
            if (m_ignored.contains(keyPath) || m_registered.contains(keyPath) || takenByAnother(path, key))
                continue;
            m_problems << QStringLiteral("%1%2: %3: no field of %4 takes it").arg(m_file, where, keyPath, recordName);
        }
    }

    // One dictionary may fill two records (a long and a short one of the
    // same thing): a key either takes is taken.
    bool takenByAnother(const QString &path, const QString &key) const
    {
        for (const net::FieldTable *record : m_records.values(path))
            if (record->hasKey(key))
                return true;
        return false;
    }

    QString m_file;
    QStringList &m_problems;
    QSet<QString> m_ignored;
    QSet<QString> m_registered;
    // Several records may share a path, as Hotel_OrderModel and OrdModel do at "RET.Hotel_Order",
    // hence a multi-hash.
    QMultiHash<QString, const net::FieldTable *> m_records;
};

} // namespace

QStringList problems(const QString &dataDir, const Registry &registry)
{
    QStringList out;
    const QDir root(dataDir);
    QSet<QString> files;
    QDirIterator it(dataDir, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        if (!file.startsWith(QLatin1String("static/")))
            files.insert(file);
    }

    QSet<QString> registeredFiles;
    // Only mappings count; a file that has nothing but ignored keys registered is still reported.
    for (const Mapping &m : registry.mappings)
        registeredFiles.insert(m.file);
    for (const QString &file : files)
        if (!registeredFiles.contains(file))
            out << QStringLiteral("%1: no registration says which record it maps into").arg(file);

    for (const Mapping &m : registry.mappings) {
        QFile content(root.filePath(m.file));
        if (!content.open(QIODevice::ReadOnly)) {
            out << QStringLiteral("%1: registered but not there").arg(m.file);
            continue;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(content.readAll(), &error);
        if (!document.isObject()) {
            out << QStringLiteral("%1: not a JSON dictionary (%2)").arg(m.file, error.errorString());
            continue;
        }
        // Kept apart from the full list so that the check after the loop can tell whether this
        // mapping has already reported something.
        QStringList found;
        Checker checker(m.file, registry, found);
        bool present = false;
        for (const auto &[where, reply] : repliesOf(document.object())) {
            const QJsonValue value = valueAt(reply, m.path);
            if (value.isUndefined()) {
                // A refusal may come without the payload; an answer may not.
                if (answered(reply))
                    found << QStringLiteral("%1%2: %3 is missing").arg(m.file, where, m.path);
                continue;
            }
            present = true;
            if (m.record)
                checker.check(value, m.record, m.recordName, m.path, where);
        }
        // Catches a path that no reply holds when all of them are refusals, which the loop lets
        // pass one by one.
        if (!present && found.isEmpty())
            found << QStringLiteral("%1: %2 is missing from every reply").arg(m.file, m.path);
        out << found;
    }
    // A file with three mappings that cannot be opened gives the same line three times; one is
    // enough.
    out.removeDuplicates();
    return out;
}

QStringList readerDifferences(const QString &dataDir, const Registry &registry)
{
    QStringList out;
    const QDir root(dataDir);
    for (const Mapping &m : registry.mappings) {
        if (!m.record)
            continue;
        QFile content(root.filePath(m.file));
        if (!content.open(QIODevice::ReadOnly))
            continue; // problems() names it
        // The raw bytes are kept beside the parsed form because the in-place reader must see a
        // plain file exactly as written.
        const QByteArray bytes = content.readAll();
        const QJsonObject file = QJsonDocument::fromJson(bytes).object();
        const QStringList path = m.path.split(u'.');
        for (const auto &[where, reply] : repliesOf(file)) {
            // A plain file is sent as it is written; a case table's reply as the service writes it.
            const auto body = net::ReplyBody::read(where.isEmpty() ? bytes : QJsonDocument(reply).toJson());
            if (!body || !body->readsInPlace()) {
                out << QStringLiteral("%1%2: not read in place").arg(m.file, where);
                continue;
            }
            const QJsonArray inPlace = body->dictionariesAt(path, *m.record);
            // The same record table drives both sides, so a difference comes from how the reply
            // was read and not from the choice of fields.
            const QJsonArray qt = m.record->dictionariesOf(valueAt(reply, m.path));
            if (inPlace != qt)
                out << QStringLiteral("%1%2: %3 as %4: read in place %5, through a QJsonObject %6")
                           .arg(m.file, where, m.path, m.recordName,
                                QString::fromUtf8(QJsonDocument(inPlace).toJson(QJsonDocument::Compact)),
                                QString::fromUtf8(QJsonDocument(qt).toJson(QJsonDocument::Compact)));
        }
    }
    return out;
}

} // namespace sample_data
