/*
 * Checks the mapping between JSON dictionaries and structs whose fields are declared with the NET_
 * macros. The macros give each struct a static fields() table; recordFrom() and recordsFrom() fill
 * structs from JSON, and dictionaryFrom() writes them back. The tests pin down how mismatched
 * values are converted or dropped, when a field is left out on writing, and what the table itself
 * reports about keys, order and nested records. Reading is lenient throughout: a value of the
 * wrong kind leaves its field empty or zero and the rest of the record is still read.
 */
#include "net/RecordMapping.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct CardModel
{
    NET_RECORD(CardModel)
    NET_FIELD(QString, UM_NO);
    NET_FIELD(QString, UM_NAME);
};

// Has text, number, flag, list, nested and free-form fields. The order of the declarations
// matters: a test below compares it with keys().
struct UserModel
{
    NET_RECORD(UserModel)
    NET_FIELD(QString, USER_UID);
    NET_FIELD(QString, USER_NAME);
    NET_FIELD(int, USER_AGE);
    NET_FIELD(double, USER_RATE);
    NET_FIELD(bool, USER_ISCHECK);
    NET_FIELD(QStringList, USER_TAGS);
    NET_FIELD(QList<CardModel>, Sys_Cards);
    NET_FIELD(QJsonObject, USER_EXTRA);
};

// A leg of a flight list: keys that are not names, and one nested record.
struct LegModel
{
    NET_RECORD(LegModel)
    NET_FIELD_KEY(QString, takeOffDate, "起飞日期");
    // The key in the JSON differs from the member's name, so lookups in the table go by the key
    // and C++ code by the name.
    NET_FIELD_KEY(double, price, "价格");
    NET_FIELD(CardModel, Sys_Card);
};

// Fields set apart by comments and blank lines, and a second key.
struct NoteModel
{
    NET_RECORD(NoteModel)

    // Who wrote it.
    NET_FIELD(QString, NOTE_BY);

    // What it says; older replies name it "NOTE_TEXT".
    //
    NET_FIELD(QString, NOTE);
    // Gives NOTE another key to be read from. It adds no entry to keys(), which still lists NOTE
    // once.
    NET_FIELD_ALSO(NOTE, "NOTE_TEXT");

    // When it was written,
    // in the service's own form.
    NET_FIELD(QString, NOTE_TIME);
};

// Text that does not parse, or whose top is not a dictionary, yields an empty object, so a typo in
// a case looks like a reply with no fields.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(RecordMappingTest, TextFieldsReadAnyScalarWithoutFailing)
{
    // Numbers come out in their shortest form, so -3.0 gives "-3", and true gives "1". Null,
    // lists, dictionaries and a missing key leave the text null, which is distinct from the empty
    // text that "" gives.
    const struct
    {
        const char *json;
        const char *expect;
        bool isNull;
    } cases[] = {
        {R"({"USER_NAME":"张三"})", "张三", false}, {R"({"USER_NAME":""})", "", false},
        {R"({"USER_NAME":42})", "42", false},       {R"({"USER_NAME":-3.0})", "-3", false},
        {R"({"USER_NAME":1.5})", "1.5", false},     {R"({"USER_NAME":true})", "1", false},
        {R"({"USER_NAME":null})", "", true},        {R"({"USER_NAME":[1,2]})", "", true},
        {R"({"USER_NAME":{"a":1}})", "", true},     {R"({})", "", true},
    };
    for (const auto &c : cases) {
        const auto user = net::recordFrom<UserModel>(json(c.json));
        EXPECT_EQ(user.USER_NAME, QString::fromUtf8(c.expect)) << c.json;
        // A null QString compares equal to an empty one, so the line above cannot tell them apart
        // and nullness needs its own check.
        EXPECT_EQ(user.USER_NAME.isNull(), c.isNull) << c.json;
    }
}

TEST(RecordMappingTest, NumberAndBoolFieldsReadTextsAndNumbers)
{
    // Texts are parsed as numbers and cut towards zero for an int: "12.7" gives 12. Unparsable
    // text, and 1e300, which no int can hold, give 0. The last row has no USER_RATE, so that field
    // stays 0 too.
    const struct
    {
        const char *json;
        int age;
        double rate;
        bool check;
    } cases[] = {
        {R"({"USER_AGE":"30","USER_RATE":"0.85","USER_ISCHECK":"1"})", 30, 0.85, true},
        {R"({"USER_AGE":30,"USER_RATE":0.85,"USER_ISCHECK":true})", 30, 0.85, true},
        {R"({"USER_AGE":"abc","USER_RATE":null,"USER_ISCHECK":"0"})", 0, 0, false},
        {R"({"USER_AGE":"12.7","USER_RATE":{},"USER_ISCHECK":"true"})", 12, 0, true},
        {R"({"USER_AGE":1e300,"USER_ISCHECK":null})", 0, 0, false},
    };
    for (const auto &c : cases) {
        const auto user = net::recordFrom<UserModel>(json(c.json));
        EXPECT_EQ(user.USER_AGE, c.age) << c.json;
        EXPECT_DOUBLE_EQ(user.USER_RATE, c.rate) << c.json;
        EXPECT_EQ(user.USER_ISCHECK, c.check) << c.json;
    }
}

TEST(RecordMappingTest, NestedListsUnknownKeysAndWrongTypes)
{
    // The two kinds of list treat odd elements differently. The null in USER_TAGS stays as an
    // empty text, which keeps the positions, while "junk" in Sys_Cards is dropped, so the card
    // numbered 777 moves up to index 1.
    const auto user = net::recordFrom<UserModel>(json(R"({
        "USER_UID":"U-1","NOT_A_FIELD":"x",
        "USER_TAGS":["a",2,null],
        "Sys_Cards":[{"UM_NO":"CA123","UM_NAME":"国航"}, "junk", {"UM_NO":777}],
        "USER_EXTRA":{"k":"v"}})"));
    EXPECT_EQ(user.USER_UID, "U-1");
    EXPECT_EQ(user.USER_TAGS, (QStringList{"a", "2", ""}));
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(user.Sys_Cards.size(), 2);
    EXPECT_EQ(user.Sys_Cards[0].UM_NAME, "国航");
    EXPECT_EQ(user.Sys_Cards[1].UM_NO, "777");
    EXPECT_EQ(user.USER_EXTRA.value("k").toString(), "v");

    const auto odd = net::recordFrom<UserModel>(json(R"({"Sys_Cards":"none","USER_TAGS":{},"USER_EXTRA":[1]})"));
    EXPECT_TRUE(odd.Sys_Cards.isEmpty());
    EXPECT_TRUE(odd.USER_TAGS.isEmpty());
    EXPECT_TRUE(odd.USER_EXTRA.isEmpty());
}

TEST(RecordMappingTest, ListFromAReplySkipsWhatIsNotADictionary)
{
    const QJsonArray list = QJsonDocument::fromJson(R"([{"UM_NO":"1"}, null, 3, {"UM_NO":"2"}])").array();
    const auto cards = net::recordsFrom<CardModel>(list);
    ASSERT_EQ(cards.size(), 2);
    // The null and the 3 are skipped, so the fourth element becomes the second card and the order
    // is kept.
    EXPECT_EQ(cards[1].UM_NO, "2");
    EXPECT_TRUE(net::recordsFrom<CardModel>(QJsonValue("not a list")).isEmpty());
    EXPECT_TRUE(net::recordsFrom<CardModel>(QJsonValue()).isEmpty());
}

TEST(RecordMappingTest, DictionaryLeavesUnsetTextsOut)
{
    // UM_NAME is still null here and is left out. Set to "" further down, it is written, so the
    // difference between unset and empty survives the way back.
    CardModel card;
    card.UM_NO = "CA1";
    EXPECT_EQ(net::dictionaryFrom(card), json(R"({"UM_NO":"CA1"})"));
    card.UM_NAME = "";
    EXPECT_EQ(net::dictionaryFrom(card), json(R"({"UM_NO":"CA1","UM_NAME":""})"));

    UserModel user;
    user.USER_UID = "U-1";
    user.Sys_Cards = {card};
    const QJsonObject dic = net::dictionaryFrom(user);
    EXPECT_EQ(dic.value("Sys_Cards").toArray().at(0).toObject().value("UM_NO").toString(), "CA1");
    EXPECT_FALSE(dic.contains("USER_NAME"));
    // An empty dictionary field is left out as well, not written as {}.
    EXPECT_FALSE(dic.contains("USER_EXTRA"));
    EXPECT_EQ(net::recordFrom<UserModel>(dic).Sys_Cards[0].UM_NO, "CA1");
}

} // namespace

TEST(RecordMappingTest, NonAsciiKeysAndNestedRecordMapBothWays)
{
    // The price arrives as the text "860" and is read as a number; the key X belongs to no field
    // and is ignored.
    const LegModel leg = net::recordFrom<LegModel>(
        json(R"({"起飞日期":"2026-12-18","价格":"860","Sys_Card":{"UM_NO":"CA123","UM_NAME":"国航","X":1}})"));
    EXPECT_EQ(leg.takeOffDate, QStringLiteral("2026-12-18"));
    EXPECT_DOUBLE_EQ(leg.price, 860);
    EXPECT_EQ(leg.Sys_Card.UM_NO, QStringLiteral("CA123"));
    EXPECT_EQ(leg.Sys_Card.UM_NAME, QStringLiteral("国航"));

    const QJsonObject back = net::dictionaryFrom(leg);
    EXPECT_EQ(back.value(QStringLiteral("起飞日期")).toString(), QStringLiteral("2026-12-18"));
    EXPECT_EQ(back.value("Sys_Card").toObject().value("UM_NO").toString(), QStringLiteral("CA123"));
    EXPECT_TRUE(LegModel::fields().hasKey(QStringLiteral("价格")));
}

TEST(RecordMappingTest, NestedRecordThatIsMissingOrNotADictionaryStaysEmpty)
{
    // Missing, null, a text and a list should all end the same way: a nested record with nothing
    // set, which is then left out when the leg is written.
    for (const char *text : {R"({})", R"({"Sys_Card":null})", R"({"Sys_Card":"x"})", R"({"Sys_Card":[1]})"}) {
        const LegModel leg = net::recordFrom<LegModel>(json(text));
        EXPECT_TRUE(leg.Sys_Card.UM_NO.isNull()) << text;
        EXPECT_FALSE(net::dictionaryFrom(leg).contains("Sys_Card")) << text;
    }
}

TEST(RecordMappingTest, FieldTableNamesTheRecordsOfNestedFields)
{
    const net::FieldTable &leg = LegModel::fields();
    // Compares addresses, so fields() has to return the same table object on every call, not a
    // fresh copy.
    EXPECT_EQ(leg.nestedTable(QStringLiteral("Sys_Card")), &CardModel::fields());
    EXPECT_EQ(leg.nestedTable(QStringLiteral("价格")), nullptr);
    EXPECT_EQ(leg.nestedTable(QStringLiteral("absent")), nullptr);
    // For a list field the table is that of the element's record. A free-form dictionary has no
    // declared fields and so no table.
    EXPECT_EQ(UserModel::fields().nestedTable(QStringLiteral("Sys_Cards")), &CardModel::fields());
    EXPECT_EQ(UserModel::fields().nestedTable(QStringLiteral("USER_EXTRA")), nullptr);
}

TEST(RecordMappingTest, FieldsAreWrittenInTheOrderTheyAreDeclared)
{
    EXPECT_EQ(UserModel::fields().keys(),
              QStringList({"USER_UID", "USER_NAME", "USER_AGE", "USER_RATE", "USER_ISCHECK", "USER_TAGS", "Sys_Cards",
                           "USER_EXTRA"}));
}

TEST(RecordMappingTest, FieldsApartFromEachOtherAreAllMapped)
{
    EXPECT_EQ(NoteModel::fields().keys(), QStringList({"NOTE_BY", "NOTE", "NOTE_TIME"}));
    // The keys arrive in another order than the fields are declared, and NOTE comes under its
    // second key; matching is by key, not by position.
    const auto note = net::recordFrom<NoteModel>(json(R"({"NOTE_TIME":"09:30","NOTE_TEXT":"改期","NOTE_BY":"李四"})"));
    EXPECT_EQ(note.NOTE_BY, QStringLiteral("李四"));
    EXPECT_EQ(note.NOTE, QStringLiteral("改期"));
    EXPECT_EQ(note.NOTE_TIME, QStringLiteral("09:30"));
}
