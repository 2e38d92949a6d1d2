/*
 * Checks how the app's files are stored under the data folder: permissions, property lists of
 * different kinds, refusal of bad content, and whole replacement of a file. Tests write through
 * Documents and read back through it, or go to the disk with QFile where the bytes, the
 * permissions or the file time matter. Several first write a good file and then make a later write
 * fail, to show that the old content survives. Later tests cover the versions that tell one state
 * of a file from another, and lists written and read an item at a time.
 */
#include "support/CoreFixture.h"

#include "platform/Documents.h"
#include "platform/Preferences.h"
#include "platform/PropertyList.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using platform::Documents;

class DocumentsTest : public CoreFixture
{};

TEST_F(DocumentsTest, LivesUnderTheDataFolder)
{
    EXPECT_EQ(Documents::root(), QDir(dataDir()).filePath("Documents"));
    EXPECT_EQ(Documents::path("a.sql"), QDir(dataDir()).filePath("Documents/a.sql"));
}

TEST_F(DocumentsTest, FoldersTheAppMakesAreTheOwnersOnly)
{
    // Two levels deep, with neither folder made here, so the parent "home" is created along the
    // way and its permissions can be checked too.
    const QString data = QDir(dataDir()).filePath("home/corptravel");
    platform::Settings::setDataDir(data);
    ASSERT_TRUE(Documents::writeBytes("UserData.sql", "x"));
    platform::Preferences::standard().setObject("launched", true);
    platform::Preferences::standard().synchronize();

    // The six bits for group and others. Masking with them leaves the owner's bits out of the
    // comparison, and a result of zero means nobody else has access.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &folder : {QDir(dataDir()).filePath("home"), data, Documents::root()}) {
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_EQ(info.permissions() & others, QFileDevice::Permissions()) << folder.toStdString();
        // Without the owner's execute bit the app could not enter its own folder.
        EXPECT_TRUE(info.permissions() & QFileDevice::ExeOwner);
    }
    EXPECT_TRUE(QFile::exists(QDir(data).filePath("preferences.ini")));
}

TEST_F(DocumentsTest, PropertyListsRoundTripEveryKind)
{
    const QVariantMap content{
        {"text", "北京 & <上海>"},
        {"whole", 42},
        {"negative", -7},
        {"real", 2.5},
        {"yes", true},
        {"no", false},
        {"when", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::UTC)},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"list", QVariantList{"a", QVariantMap{{"k", "v"}}, QVariantList{}}},
        {"empty", QVariantMap{}},
    };
    ASSERT_TRUE(Documents::writePropertyList("all.plist", content));
    const auto read = Documents::readDictionary("all.plist");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->value("text").toString(), "北京 & <上海>");
    EXPECT_EQ(read->value("whole").toLongLong(), 42);
    EXPECT_EQ(read->value("negative").toLongLong(), -7);
    EXPECT_DOUBLE_EQ(read->value("real").toDouble(), 2.5);
    EXPECT_TRUE(read->value("yes").toBool());
    // The type is checked, not the value: toBool would also give false for a missing key or for a
    // number 0.
    EXPECT_EQ(read->value("no").typeId(), QMetaType::Bool);
    EXPECT_EQ(read->value("when").toDateTime(), content.value("when").toDateTime());
    EXPECT_EQ(read->value("bytes").toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(read->value("list").toList().at(1).toMap().value("k").toString(), "v");
    EXPECT_TRUE(read->value("empty").toMap().isEmpty());
}

TEST_F(DocumentsTest, WhatAPropertyListCannotHoldIsNotWritten)
{
    // Nulls are tried bare, inside a list and inside a map, so canHold has to look into
    // containers. Infinity is a double, so a check by type alone would let it through.
    const QVariant cases[] = {
        QVariant(),
        QVariant::fromValue(nullptr),
        QVariantList{"a", QVariant::fromValue(nullptr)},
        QVariantMap{{"k", QVariant()}},
        QVariant(std::numeric_limits<double>::infinity()),
    };
    ASSERT_TRUE(Documents::writePropertyList("kept.plist", QVariantList{"old"}));
    for (const QVariant &c : cases) {
        EXPECT_FALSE(platform::PropertyList::canHold(c));
        EXPECT_FALSE(Documents::writePropertyList("kept.plist", c));
    }
    // The failed writes went to the same name, so this shows that a refused value leaves the
    // earlier file in place.
    EXPECT_EQ(Documents::readArray("kept.plist").value(), QVariantList{"old"});
}

TEST_F(DocumentsTest, MalformedFilesReadAsNothing)
{
    // The cases run from an empty file through an unclosed list, a dictionary value without its
    // key and a number with a letter in it, to a wrong root element. In the sixth a good item
    // comes before the bad one, so a list that starts well must still be refused.
    const QByteArray cases[] = {
        "",
        "not xml at all",
        "<plist version=\"1.0\"><array><string>a</string>",
        "<plist version=\"1.0\"><dict><string>no key</string></dict></plist>",
        "<plist version=\"1.0\"><integer>12x</integer></plist>",
        "<plist version=\"1.0\"><array><string>a</string><integer>12x</integer></array></plist>",
        "<other/>",
    };
    const auto eachItem = [](const QString &name) {
        // The items are dropped: what is tested is the result, which has to be false even if some
        // items were read before the fault.
        return Documents::eachItemAt(Documents::path(name), [](const QVariant &) {});
    };
    for (const QByteArray &c : cases) {
        ASSERT_TRUE(Documents::writeBytes("bad.plist", c));
        EXPECT_FALSE(Documents::readArray("bad.plist").has_value()) << c.constData();
        EXPECT_FALSE(Documents::readDictionary("bad.plist").has_value()) << c.constData();
        EXPECT_FALSE(eachItem("bad.plist")) << c.constData();
    }
    EXPECT_FALSE(Documents::readText("missing.sql").has_value());
    EXPECT_FALSE(eachItem("missing.plist"));
    // Only a list is read an item at a time.
    ASSERT_TRUE(Documents::writePropertyList("dictionary.plist", QVariantMap{{"a", "b"}}));
    // The file itself is sound, so the refusal comes from its root being a dictionary.
    EXPECT_FALSE(eachItem("dictionary.plist"));
}

TEST_F(DocumentsTest, InvalidUtf8TextReadsAsNothing)
{
    // The bytes 0xff and 0xfe cannot occur anywhere in UTF-8, so no decoding can accept this.
    ASSERT_TRUE(Documents::writeBytes("bad.sql", QByteArray("\xff\xfe\xfd")));
    EXPECT_FALSE(Documents::readText("bad.sql").has_value());
}

TEST_F(DocumentsTest, WritesReplaceWholeAndLeaveNoTemporaryFiles)
{
    ASSERT_TRUE(Documents::writeText("a.sql", "a much longer first content"));
    // Shorter than the first text, so writing over the old file without cutting it would leave its
    // tail behind.
    ASSERT_TRUE(Documents::writeText("a.sql", "short"));
    EXPECT_EQ(Documents::readText("a.sql").value(), "short");
    EXPECT_EQ(QDir(Documents::root()).entryList(QDir::Files), QStringList{"a.sql"});
    // In Qt's permission flags the digit 0x70 is the group's and 0x07 everybody else's.
    EXPECT_EQ(QFile::permissions(Documents::path("a.sql")) & 0x0077, 0); // nothing for group or others
}

// A file's version tells its contents apart, even two of the same size
// written within the same millisecond.
TEST_F(DocumentsTest, EveryWriteOrRemovalGivesANewVersion)
{
    const Documents::Version missing = Documents::version("table.plist");
    EXPECT_EQ(missing.path, Documents::path("table.plist"));
    ASSERT_TRUE(Documents::writePropertyList("table.plist", QVariantList{"北京"}));
    const Documents::Version first = Documents::version("table.plist");
    EXPECT_NE(first, missing);
    EXPECT_EQ(Documents::version("table.plist"), first); // nothing changed
    const QDateTime written = QFileInfo(first.path).lastModified();
    // Both city names take six bytes in UTF-8, so the two files have the same size and differ in
    // content alone.
    ASSERT_TRUE(Documents::writePropertyList("table.plist", QVariantList{"南京"}));
    QFile file(first.path); // as on a disk whose clock ticks slower than the writes
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Puts the first write's time back on the second file. Size and modification time are now
    // equal, so a version built from those two alone would miss the change.
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    const Documents::Version second = Documents::version("table.plist");
    EXPECT_NE(second, first);
    EXPECT_EQ(Documents::readArrayAt(second.path).value(), QVariantList{"南京"});
    ASSERT_TRUE(Documents::remove("table.plist"));
    EXPECT_NE(Documents::version("table.plist"), second);
    // A removed file does not get back the version it had before it was first written, so a reader
    // holding that older version still notices that something happened in between.
    EXPECT_NE(Documents::version("table.plist"), missing);
    EXPECT_FALSE(Documents::readArrayAt(second.path).has_value());
}

} // namespace

namespace {

// A list written an item at a time is the file the whole list makes, and
// reads back an item at a time as it was.
TEST_F(DocumentsTest, AListWrittenAnItemAtATimeIsTheWholeListsFile)
{
    // The empty list is included because it has no item to write yet must still make a complete
    // file. The other mixes maps with different keys, a nested list and a bare string.
    const QVariantList lists[] = {
        {},
        {QVariantMap{{"CY_NAME", "北京 & <上海>"}, {"CY_ORDER", 3}, {"CY_RATE", 2.5}, {"CY_HOT", true}},
         QVariantMap{{"CY_NAME", "成都"}, {"CY_AIRPORTS", QVariantList{"CTU", QVariantMap{{"k", "v"}}}}}, "text"},
    };
    for (const QVariantList &list : lists) {
        ASSERT_TRUE(Documents::writePropertyList("whole.plist", list));
        // The callback returns false as soon as an item is refused, which makes the whole write
        // fail.
        ASSERT_TRUE(Documents::writeList("items.plist", [&list](platform::PropertyList::ListWriter &out) {
            for (const QVariant &item : list)
                if (!out.append(item))
                    return false;
            return true;
        }));
        QFile whole(Documents::path("whole.plist"));
        QFile items(Documents::path("items.plist"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && items.open(QIODevice::ReadOnly));
        // Compared byte for byte, so both ways of writing must agree in layout as well as in
        // content.
        EXPECT_EQ(items.readAll(), whole.readAll());
        EXPECT_EQ(QFile::permissions(items.fileName()) & 0x0077, 0);

        QVariantList read;
        EXPECT_TRUE(Documents::eachItemAt(items.fileName(), [&read](const QVariant &item) { read << item; }));
        EXPECT_EQ(read, list);
    }
}

// However it fails, a list written an item at a time leaves the file as it was.
TEST_F(DocumentsTest, AListThatFailsHalfWayWritesNothing)
{
    // The second filler ignores the refusal of the null and goes on with a good item. The write
    // must fail all the same, so a refused item may not be forgotten when a later one is fine.
    const std::function<bool(platform::PropertyList::ListWriter &)> failures[] = {
        [](platform::PropertyList::ListWriter &out) {
            out.append("new");
            return false; // the one filling it gives up
        },
        [](platform::PropertyList::ListWriter &out) {
            out.append("new");
            out.append(QVariant::fromValue(nullptr));
            return out.append("after");
        },
    };
    ASSERT_TRUE(Documents::writePropertyList("kept.plist", QVariantList{"old"}));
    const Documents::Version before = Documents::version("kept.plist");
    for (const auto &fill : failures)
        EXPECT_FALSE(Documents::writeList("kept.plist", fill));
    EXPECT_EQ(Documents::readArray("kept.plist").value(), QVariantList{"old"});
    // A failed write may not count as a change, or readers would load the same content again.
    EXPECT_EQ(Documents::version("kept.plist"), before);
    // The items appended before the failure must not stay behind in a half-written file beside the
    // real one.
    EXPECT_EQ(QDir(Documents::root()).entryList(QDir::Files), QStringList{"kept.plist"});
}

} // namespace
