#pragma once

#include "net/RecordMapping.h"

#include <QString>
#include <QStringList>

#include <vector>

// Which record the client maps each place of the sample service's data
// into, so that a key the records do not take shows up as a failure.
//
//   SAMPLE_DATA_RECORD(UserInformationModel, "App/Get_User.json", "RET");
//   SAMPLE_DATA_IGNORES("App/Get_User.json", "RET.Sys_User", {"USER_LOGINNAME"});
//   SAMPLE_DATA_KEPT_WHOLE("App/Get_City.json", "RET.Sys_CityList");
//
// Files are named from sample-service/data/; paths are dotted from the top of
// a reply. A dictionary there maps into one record, a list into one record
// per element. Each subsystem registers its files in its own <Subsystem>Data.cpp.
namespace sample_data {

struct Mapping
{
    QString file;
    QString path;
    // Null when the client keeps the value as the service sends it.
    const net::FieldTable *record = nullptr;
    QString recordName;
};

// Keys at a path that the client leaves alone on purpose.
struct Ignored
{
    QString file;
    QString path;
    QStringList keys;
};

struct Registry
{
    std::vector<Mapping> mappings;
    std::vector<Ignored> ignored;
};

Registry &registry();
bool add(Mapping mapping);
bool add(Ignored ignored);

// Everything wrong between the data files under dataDir (static/ aside) and
// the registrations, one line each; empty when they agree.
QStringList problems(const QString &dataDir, const Registry &registry);

// Every registered place whose records differ between the two readers (the
// reply's bytes read in place, and a QJsonObject of them), one line each;
// empty when they agree. A reply is read as the sample service sends it.
QStringList readerDifferences(const QString &dataDir, const Registry &registry);

// The status text under "RET"."DATA" that a reply's retData() reads.
struct DataReply
{
    NET_RECORD(DataReply)
    NET_FIELD(QString, DATA);
};

} // namespace sample_data

#define SAMPLE_DATA_CONCAT_(a, b) a##b
#define SAMPLE_DATA_CONCAT(a, b) SAMPLE_DATA_CONCAT_(a, b)
#define SAMPLE_DATA_REGISTRAR static const bool SAMPLE_DATA_CONCAT(sampleDataRegistrar, __COUNTER__)

#define SAMPLE_DATA_RECORD(Type, file, path)                                                                           \
    SAMPLE_DATA_REGISTRAR = ::sample_data::add(                                                                        \
        ::sample_data::Mapping{QStringLiteral(file), QStringLiteral(path), &Type::fields(), QStringLiteral(#Type)})

#define SAMPLE_DATA_KEPT_WHOLE(file, path)                                                                             \
    SAMPLE_DATA_REGISTRAR =                                                                                            \
        ::sample_data::add(::sample_data::Mapping{QStringLiteral(file), QStringLiteral(path), nullptr, QString()})

#define SAMPLE_DATA_IGNORES(file, path, ...)                                                                           \
    SAMPLE_DATA_REGISTRAR = ::sample_data::add(                                                                        \
        ::sample_data::Ignored{QStringLiteral(file), QStringLiteral(path), QStringList __VA_ARGS__})
