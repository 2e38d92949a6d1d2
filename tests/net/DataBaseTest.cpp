/*
 * Writes texts, lists and dictionaries to named files through DataBase and reads them back. What
 * is kept lives in the files and not in the object, so a value written through one DataBase is
 * read through another. Reads return an optional that is empty when the file is missing or holds
 * another kind of content.
 */
#include "support/CoreFixture.h"

#include "net/DataBase.h"
#include "platform/Documents.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class DataBaseTest : public CoreFixture
{};

TEST_F(DataBaseTest, SessionTextsReadNoneBeforeAnyLogin)
{
    DataBase store;
    EXPECT_FALSE(store.senderWithOpenRight_ID().has_value());
    EXPECT_FALSE(store.senderWithOpenUserNumber().has_value());
    EXPECT_FALSE(store.senderWithOpenTrapWay().has_value());
}

TEST_F(DataBaseTest, SessionTextsRoundTripAsStored)
{
    DataBase().senderWithKeepCatalogue("UserID.sql", QString(" 9f1c-用户 \n"));
    DataBase().senderWithKeepCatalogue("UserNumber.sql", QString("0061"));
    // The leading blank, the non-ASCII letters and the final line break must all come back, so
    // nothing may trim or re-encode the text.
    EXPECT_EQ(DataBase().senderWithOpenRight_ID().value(), " 9f1c-用户 \n");
    EXPECT_EQ(DataBase().senderWithOpenUserNumber().value(), "0061");
}

TEST_F(DataBaseTest, ListOfDictionariesRoundTripsThroughAPropertyList)
{
    const QJsonArray cities = QJsonDocument::fromJson(R"([
        {"CY_NAME":"北京","CY_CODE":"PEK","CY_ID":1,"CY_HOT":true,"CY_RATE":0.5},
        {"CY_NAME":"上海","CY_CODE":"SHA","CY_ID":2,"CY_HOT":false,"CY_RATE":1.25,"CY_ALIAS":["沪","申"]}
    ])")
                                  .array();
    DataBase store;
    store.senderWithKeepCatalogue("CityData.sql", cities.toVariantList());
    const auto read = store.arrayWithContentsOfFile("CityData.sql");
    ASSERT_TRUE(read.has_value());
    // Comparing as JSON also checks the kinds: a flag that came back as a number, or a number as a
    // text, would make the arrays differ.
    EXPECT_EQ(QJsonArray::fromVariantList(*read), cities);
    QFile raw(store.senderWithOpenCata("CityData.sql"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("<plist version=\"1.0\">"));
}

TEST_F(DataBaseTest, ContentAPropertyListCannotHoldLeavesTheFormerFile)
{
    DataBase store;
    const QVariantList before{QVariantMap{{"CY_NAME", "北京"}}};
    store.senderWithKeepCatalogue("CityData.sql", before);

    // A property list has no null, so this list cannot be written. Neither it nor the invalid
    // QVariant below may damage the list stored before, which must still be read whole.
    const QJsonArray withNull = QJsonDocument::fromJson(R"([{"CY_NAME":"上海","CY_CODE":null}])").array();
    store.senderWithKeepCatalogue("CityData.sql", withNull.toVariantList());
    store.senderWithKeepCatalogue("CityData.sql", QVariant());
    EXPECT_EQ(store.arrayWithContentsOfFile("CityData.sql").value(), before);

    // With no former file to keep, a refused write must not leave an empty one behind.
    store.senderWithKeepCatalogue("Fresh.plist", QVariant());
    EXPECT_FALSE(platform::Documents::exists("Fresh.plist"));
}

TEST_F(DataBaseTest, DictionaryRoundTripsAndWrongKindReadsAsNothing)
{
    DataBase store;
    const QVariantMap answer{{"status", "1"}, {"version", "2.0.10"}};
    store.senderWithKeepCatalogue("AppStoreEdition.plist", answer);
    EXPECT_EQ(store.dictionaryWithContentsOfFile("AppStoreEdition.plist").value(), answer);
    // The file exists and is a valid property list, but its root is a dictionary, so reading it as
    // a list gives nothing rather than an empty list.
    EXPECT_FALSE(store.arrayWithContentsOfFile("AppStoreEdition.plist").has_value());
    store.senderWithKeepCatalogue("UserID.sql", QString("U-1"));
    EXPECT_FALSE(store.dictionaryWithContentsOfFile("UserID.sql").has_value());
}

TEST_F(DataBaseTest, PathOfAMissingNameAndDelete)
{
    DataBase store;
    // The path is put together from the root and the name whether or not the file exists.
    EXPECT_EQ(store.senderWithOpenCata("Nothing.sql"), platform::Documents::root() + "/Nothing.sql");
    store.senderWithDelete("Nothing.sql"); // nothing happens
    store.senderWithKeepCatalogue("UserTripData.sql", QString("trip"));
    store.senderWithDelete("UserTripData.sql");
    EXPECT_FALSE(store.senderWithOpenTrapWay().has_value());
}

TEST_F(DataBaseTest, FilesAreOwnerOnly)
{
    DataBase().senderWithKeepCatalogue("UserID.sql", QString("U-1"));
    const auto perms = QFile::permissions(DataBase().senderWithOpenCata("UserID.sql"));
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

} // namespace
