/*
 * Compares two ways of reading a reply's bytes: ReplyBody, which reads in place where it can, and
 * Qt's JSON parser followed by the mapping over a QJsonObject. A large table of odd inputs goes
 * through both, and they must either produce the same records or both find the bytes unreadable.
 * The comparison is made on the records at several paths and again on what net::Reply exposes.
 * Separate tests cover the lifetime of texts read in place, byte order marks, single top values
 * and when a payload counts as empty.
 */
#include "net/ReplyBody.h"
#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct CardModel
{
    NET_RECORD(CardModel)
    NET_FIELD(QString, UM_NO);
    NET_FIELD(QString, UM_NAME);
};

// Every kind of field, a key that is not a name and a second key.
struct RowModel
{
    // A new kind of field belongs here too, as the comparisons below cover only what this record
    // declares.
    NET_RECORD(RowModel)
    NET_FIELD(QString, NAME);
    NET_FIELD_KEY(QString, price, "价格");
    NET_FIELD(QString, space);
    // With both keys present the two readers have to agree on which value wins, whatever their
    // order; the secondKeys case tries both orders.
    NET_FIELD_ALSO(space, "舱位");
    NET_FIELD(int, AGE);
    NET_FIELD(qint64, BIG);
    NET_FIELD(double, RATE);
    NET_FIELD(bool, CHECK);
    NET_FIELD(QStringList, TAGS);
    NET_FIELD(CardModel, Card);
    NET_FIELD(QList<CardModel>, Cards);
    NET_FIELD(QJsonObject, EXTRA);
    NET_FIELD(QJsonArray, ITEMS);
};

// InPlace means that read() succeeds and readsInPlace() is true, Qt that it succeeds with
// readsInPlace() false, and Unreadable that read() returns nothing.
enum class Reader { InPlace, Qt, Unreadable };

struct OddInput
{
    const char *name;
    QByteArray bytes;
    Reader reader; // which reader takes the bytes in the app
};

// gtest finds this by argument-dependent lookup and calls it to print a parameter. Without it a
// failure would dump the raw bytes of the struct instead of the case's name.
void PrintTo(const OddInput &c, std::ostream *os)
{
    *os << c.name;
}

// Joins the bytes in as they are, with no quoting or checking, so malformed items reach the
// readers unchanged. Items may hold several elements separated by commas.
QByteArray rows(const QByteArray &items)
{
    return R"({"FAG":"1","Error":"","RET":{"DATA":"1","Rows":[)" + items + "]}}";
}

// Each '@' stands for the bytes of U+FEFF, the byte order mark.
QByteArray marked(QByteArray bytes)
{
    // Replaces every '@', so an input passed through here cannot contain a literal one.
    return bytes.replace('@', "\xEF\xBB\xBF");
}

// The brackets come on top of five enclosing levels: the reply, RET, Rows, the row and EXTRA.
// nested(200) is thus 205 deep. The cases below expect 1005 levels to go to Qt's reader and 1105
// to be unreadable.
QByteArray nested(int depth)
{
    return rows(R"({"NAME":"deep","EXTRA":{"a":)" + QByteArray(depth, '[') + "1" + QByteArray(depth, ']') + "}}");
}

// The records (written back as dictionaries) that Qt's reader and the
// mapping over a QJsonObject make of the bytes; none when unreadable.
std::optional<QJsonArray> throughQt(const QByteArray &bytes, const QStringList &path, const net::FieldTable &table)
{
    const QJsonDocument document = net::ReplyBody::documentOf(bytes);
    // A list or a bare text at the top is valid JSON but no reply, so it counts as unreadable,
    // like bytes that do not parse.
    if (!document.isObject())
        return std::nullopt;
    QJsonValue value = document.object();
    // toObject() on anything but a dictionary gives an empty one, so a path running through a list
    // ends in an undefined value, not in an error.
    for (const QString &key : path)
        value = value.toObject().value(key);
    return table.dictionariesOf(value);
}

std::optional<QJsonArray> throughBody(const QByteArray &bytes, const QStringList &path, const net::FieldTable &table)
{
    const auto body = net::ReplyBody::read(bytes);
    // Nothing is returned only when the bytes are unreadable. A path that leads nowhere in a
    // readable reply still gives a list, which keeps the two functions comparable.
    if (!body)
        return std::nullopt;
    return body->dictionariesAt(path, table);
}

// What a screen reads of two replies, the same.
void expectSameReading(const net::Reply &read, const net::Reply &qt)
{
    EXPECT_EQ(read.outcome(), qt.outcome());
    EXPECT_EQ(read.fag(), qt.fag());
    EXPECT_EQ(read.error(), qt.error());
    EXPECT_EQ(read.retData(), qt.retData());
    EXPECT_EQ(read.ret(), qt.ret());
    EXPECT_EQ(read.dictionary(), qt.dictionary());
    EXPECT_EQ(read.retHoldsSomething(), qt.retHoldsSomething());
    const auto a = read.list<RowModel>("Rows");
    const auto b = qt.list<RowModel>("Rows");
    // Guards the indexing below. In a helper, ASSERT leaves only this function, and the calling
    // test carries on.
    ASSERT_EQ(a.size(), b.size());
    // The rows are compared as dictionaries. Since unset texts are left out there, a null text in
    // one reader and an empty one in the other count as a difference.
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(net::dictionaryFrom(a[i]), net::dictionaryFrom(b[i]));
}

class OddInputTest : public testing::TestWithParam<OddInput>
{};

TEST_P(OddInputTest, BothReadersMakeTheSameRecordsOrBothFindItUnreadable)
{
    const QByteArray &bytes = GetParam().bytes;
    const auto body = net::ReplyBody::read(bytes);
    // The expected reader is checked as well as the records: an input that silently moved from the
    // in-place reader to Qt's would still give equal records, and only this switch would notice.
    switch (GetParam().reader) {
    case Reader::InPlace:
        // Ends the test if nothing was read, before body is dereferenced.
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->readsInPlace());
        break;
    case Reader::Qt:
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->readsInPlace());
        break;
    case Reader::Unreadable:
        EXPECT_FALSE(body);
        break;
    }

    // The paths end at the list of rows, at a dictionary where a list would be usual, and beyond a
    // list, where no key can be found.
    for (const QStringList &path : {QStringList{"RET", "Rows"}, QStringList{"RET"}, QStringList{"RET", "Rows", "x"}}) {
        const auto qt = throughQt(bytes, path, RowModel::fields());
        const auto inPlace = throughBody(bytes, path, RowModel::fields());
        // Both must agree on whether the bytes are readable at all before their records can be
        // compared.
        ASSERT_EQ(qt.has_value(), inPlace.has_value()) << path.join('.').toStdString();
        if (!qt)
            continue;
        EXPECT_EQ(*qt, *inPlace) << path.join('.').toStdString()
                                 << "\nQt: " << QJsonDocument(*qt).toJson().toStdString()
                                 << "\nin place: " << QJsonDocument(*inPlace).toJson().toStdString();
    }

    // Repeats the comparison one level up. The Qt side is built by hand from the parsed document,
    // or as a failed reply when there is no dictionary, and has to match what Reply::read() makes
    // of the same bytes.
    const QJsonDocument document = net::ReplyBody::documentOf(bytes);
    const net::Reply qt = document.isObject() ? net::Reply::answered(document.object())
                                              : net::Reply::failed(net::Reply::Outcome::Unreadable);
    expectSameReading(net::Reply::read(bytes), qt);
}

const QByteArray longText(100000, 'x');

// Expected to go to Qt's reader are raw control characters, unknown escapes, lone surrogates,
// numbers such as "1." and very deep nesting. Broken UTF-8, truncated input, trailing bytes and
// numbers out of a double's range, such as 1e400 and 1e-400, are unreadable for both. Some cases
// mix two conditions to show which one decides: a mark after a lone backslash stays unreadable
// even beside a control character. Where a \x escape is followed by a letter that is a hex digit,
// the literal is split in two, or the compiler would take the letter into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddInputTest,
    testing::Values(
        OddInput{"plain", rows(R"({"NAME":"张三","价格":"980","AGE":"30","Card":{"UM_NO":"CA"}})"), Reader::InPlace},
        OddInput{"numbersWhereTextsAre",
                 rows(R"({"NAME":980,"价格":8.5,"space":-0,"TAGS":[1,2.25,-3,1e2,12345678901234567890]},
                         {"NAME":0.1,"价格":-7,"space":123456789012345678}, {"NAME":1e-310,"价格":9007199254740993})"),
                 Reader::InPlace},
        OddInput{"textsWhereNumbersAre", rows(R"({"AGE":"30","BIG":" 9007199254740993 ","RATE":"0.85","CHECK":"true"},
                         {"AGE":"12.7","RATE":"x","CHECK":"0","BIG":"-1"}, {"AGE":1e300,"CHECK":"yes"})"),
                 Reader::InPlace},
        OddInput{"flagsAndNulls",
                 rows(R"({"NAME":true,"价格":false,"AGE":true,"CHECK":1,"RATE":null,"TAGS":[true,null,"a"]})"),
                 Reader::InPlace},
        OddInput{"nullsAndEmptyTexts", rows(R"({"NAME":null,"价格":"","space":null,"Card":null,"Cards":null})"),
                 Reader::InPlace},
        OddInput{"nestedNulls", rows(R"({"Card":{"UM_NO":null,"UM_NAME":""},"Cards":[null,{"UM_NO":null}]})"),
                 Reader::InPlace},
        OddInput{"emptyContainers", rows(R"({},{"Card":{},"Cards":[],"TAGS":[],"EXTRA":{},"ITEMS":[]},[],"",0,null)"),
                 Reader::InPlace},
        OddInput{"wrongContainers", rows(R"({"Card":[1],"Cards":{"UM_NO":"1"},"TAGS":{},"EXTRA":[1],"ITEMS":{"a":1}})"),
                 Reader::InPlace},
        OddInput{"numbersAtTheEdges", rows(R"({"NAME":999999999999999,"价格":1000000000000000,"space":-999999999999999,
                         "TAGS":[9223372036854775807,-9223372036854775808,9223372036854775808,18446744073709551615,
                                 -1000000000000001,4.9e-324,1.7976931348623157e308,0.1,2.5e-7,1E3,-1.5e+2]},
                        {"NAME":-9007199254740993,"BIG":9223372036854775807,"AGE":18446744073709551615,"RATE":-0})"),
                 Reader::InPlace},
        OddInput{"zeroNumbers",
                 rows(R"({"NAME":0.0,"价格":-0.0,"space":0e5,"AGE":-0,"RATE":-0.0,"BIG":-0e-3,"CHECK":0.0,
                         "TAGS":[0.0,-0.0,-0,0E0],"EXTRA":{"a":-0.0,"b":0.0,"c":-0,"d":[0.00,-0e1]}})"),
                 Reader::InPlace},
        OddInput{"keptWholeWithEverything",
                 rows(R"({"EXTRA":{"n":[1,-2,2.5,1e300,-1e-300,12345678901234567890,4.9e-324],"t":"a\"b\\c\/\b\f\n\r\t",
                         "u":"\u0000\u001f\u007f\u2028\u4e2d\ud83d\ude00","中文":{"键":null},"f":[true,false,{}]},
                         "ITEMS":[[[[]]],"",{"":""},-0.5,"\u00e9"]})"),
                 Reader::InPlace},
        OddInput{"keptWhole", rows(R"({"EXTRA":{"b":[1,{"c":null}],"a":"x","a":"y"},"ITEMS":[{"k":1},2,"3",null]})"),
                 Reader::InPlace},
        OddInput{"secondKeys",
                 rows(R"({"舱位":"Y"},{"舱位":"Y","space":"F"},{"space":"F","舱位":"Y"},{"舱位":"Y","舱位":"C"})"),
                 Reader::InPlace},
        OddInput{
            "textAndNumberUnderOneKey",
            rows(
                R"({"NAME":"a","NAME":5,"价格":7,"价格":"b"},{"舱位":5},{"舱位":"Y","space":7},{"space":"F","舱位":8})"),
            Reader::InPlace},
        OddInput{"byteOrderMarkInAText",
                 rows("{\"NAME\":\"\xEF\xBB\xBF"
                      "a\",\"价格\":\"\xEF\xBB\xBF\"}"),
                 Reader::InPlace},
        OddInput{"byteOrderMarkOpeningKeys",
                 marked(rows(R"({"@NAME":"Y","@舱位":"F","Card":{"@UM_NO":"1"}},{"@":"a","NA@ME":"b","@@AGE":3})")),
                 Reader::InPlace},
        OddInput{"byteOrderMarkOpeningATopKey",
                 marked(R"({"@FAG":"1","FAG":"0","@RET":{"Rows":[{"NAME":"a"}]},"Error":"@"})"), Reader::InPlace},
        OddInput{"byteOrderMarksWithEscapes",
                 marked(rows(R"({"NAME":"@a\n","价格":"\n@","space":"\ufeffb","\uFEFFAGE":1,"@\u0041GE":2,
                                 "TAGS":["\ufeff","@\t"]})")),
                 Reader::InPlace},
        OddInput{"byteOrderMarksDeeper",
                 marked(rows(R"({"NAME":"@@a","TAGS":["@","@b"],"Cards":[{"UM_NAME":"@c"}],"EXTRA":{"@d":"@"},
                                 "ITEMS":["@e",{"@":1}]})")),
                 Reader::InPlace},
        OddInput{"byteOrderMarkInATextQtReads", marked(rows("{\"NAME\":\"@a\x01\",\"@AGE\":1,\"价格\":\"@\"}")),
                 Reader::Qt},
        OddInput{"byteOrderMarkCutShort", rows("{\"NAME\":\"\xEF\xBB\"}"), Reader::Unreadable},
        OddInput{"byteOrderMarkAfterABackslash", marked(R"({"FAG":"1","Error":"\@","RET":{"DATA":"1"}})"),
                 Reader::Unreadable},
        OddInput{"byteOrderMarkAfterThreeBackslashes", marked(rows(R"({"NAME":"a\\\@"})")), Reader::Unreadable},
        OddInput{"byteOrderMarkAfterABackslashQtWouldRead", marked(rows("{\"NAME\":\"\\@\x01\"}")), Reader::Unreadable},
        OddInput{"byteOrderMarkAfterAnEscapedBackslash", marked(R"({"FAG":"1","Error":"\\@","RET":{"DATA":"1"}})"),
                 Reader::InPlace},
        OddInput{"byteOrderMarkAfterAnEscapedBackslashQtReads", marked(rows("{\"NAME\":\"\\\\@\x01\"}")), Reader::Qt},
        OddInput{"byteOrderMarkBetweenValues", marked(rows(R"({"NAME":@"a"})")), Reader::Unreadable},
        OddInput{"byteOrderMarkAfterWhiteSpace", marked(" @" + rows("{}")), Reader::Unreadable},
        OddInput{"duplicateKeys",
                 R"({"FAG":"0","FAG":"1","Error":"x","Error":"","RET":{"Rows":[{"NAME":"a","NAME":"b",
                     "Card":{"UM_NO":"1"},"Card":{"UM_NAME":"2"}}]},"RET":{"DATA":"2","Rows":[{"NAME":"c"}]}})",
                 Reader::InPlace},
        OddInput{"laterPayloadNotADictionary", R"({"FAG":"1","RET":{"Rows":[{"NAME":"a"}]},"RET":"none"})",
                 Reader::InPlace},
        OddInput{"topKeyTwiceAsTextThenList", R"({"FAG":"1","Error":"x","Error":[1],"RET":{}})", Reader::InPlace},
        OddInput{"escapes", rows(R"({"NAME":"a\"b\\c\/d\b\f\n\r\t\u4e2d\ud83d\ude00","\u4ef7\u683c":"9"})"),
                 Reader::InPlace},
        OddInput{"nulCharacter", rows(R"({"NAME":"x\u0000y","\u0000":"z"})"), Reader::InPlace},
        OddInput{"nonAsciiAndNonCharacters", rows("{\"NAME\":\"\xe4\xb8\xad\xef\xbf\xbf\xf0\x9f\x98\x80\"}"),
                 Reader::InPlace},
        OddInput{"byteOrderMark", "\xEF\xBB\xBF" + rows(R"({"NAME":"a"})"), Reader::InPlace},
        OddInput{"whiteSpaceAround", " \r\n\t" + rows(R"({ "NAME" : "a" , "AGE" : 3 })") + " \n ", Reader::InPlace},
        OddInput{"deepNesting200", nested(200), Reader::InPlace}, OddInput{"deepNesting1000", nested(1000), Reader::Qt},
        OddInput{"deepNesting1100", nested(1100), Reader::Unreadable},
        OddInput{"longText", rows(R"({"NAME":")" + longText + R"("})"), Reader::InPlace},
        OddInput{"rawControlCharacters", rows("{\"NAME\":\"a\tb\x01\"}"), Reader::Qt},
        OddInput{"unknownEscape", rows(R"({"NAME":"a\qb"})"), Reader::Qt},
        OddInput{"loneSurrogate", rows(R"({"NAME":"a\ud800b","价格":"\udc00"})"), Reader::Qt},
        OddInput{"loneSurrogatesInKeys", rows(R"({"\ud800":"a","\udc00NAME":"b","NAME\ud83d":"c","NAME":"d"})"),
                 Reader::Qt},
        OddInput{"surrogatesOutOfOrder", rows(R"({"NAME":"\udc00\ud800","价格":"\ud83dx","space":"\ud83d\u0041"})"),
                 Reader::Qt},
        OddInput{"surrogatePairInAKey", rows(R"({"\ud83d\ude00":"a","NAME":"\uD83D\uDE00"})"), Reader::InPlace},
        OddInput{"nonCharactersWithEscapes", rows("{\"NAME\":\"\xef\xbf\xbe\\n\xef\xbf\xbf\",\"\xef\xbf\xbe\":1}"),
                 Reader::InPlace},
        OddInput{"numberEndingInADot", rows(R"({"NAME":1.,"AGE":2.})"), Reader::Qt},
        OddInput{"invalidUtf8", rows("{\"NAME\":\"\xff\xfe\"}"), Reader::Unreadable},
        OddInput{"overlongUtf8", rows("{\"NAME\":\"\xc0\xaf\"}"), Reader::Unreadable},
        OddInput{"overlongUtf8OfThreeBytes", rows("{\"NAME\":\"\xe0\x80\xaf\"}"), Reader::Unreadable},
        OddInput{"surrogateWrittenAsUtf8", rows("{\"NAME\":\"\xed\xa0\x80\"}"), Reader::Unreadable},
        OddInput{"beyondUnicode", rows("{\"NAME\":\"\xf4\x90\x80\x80\"}"), Reader::Unreadable},
        OddInput{"utf8CutShort", rows("{\"NAME\":\"\xe4\xb8\"}"), Reader::Unreadable},
        OddInput{"invalidUtf8WithEscapes", rows("{\"NAME\":\"\\n\xff\"}"), Reader::Unreadable},
        OddInput{"invalidUtf8InAKey", rows("{\"\xff\":1}"), Reader::Unreadable},
        OddInput{"truncated", rows(R"({"NAME":"a"})").chopped(3), Reader::Unreadable},
        OddInput{"truncatedInAText", R"({"FAG":"1","RET":{"Rows":[{"NAME":"ab)", Reader::Unreadable},
        OddInput{"trailingGarbage", rows(R"({"NAME":"a"})") + "x", Reader::Unreadable},
        OddInput{"trailingNul", rows(R"({"NAME":"a"})") + QByteArray(1, '\0'), Reader::Unreadable},
        OddInput{"twoDocuments", rows("{}") + rows("{}"), Reader::Unreadable},
        OddInput{"numberTooLarge", rows(R"({"NAME":1e400})"), Reader::Unreadable},
        OddInput{"numberTooSmall", rows(R"({"NAME":1e-400})"), Reader::Unreadable},
        OddInput{"numberTooSmallDeepInside", rows(R"({"EXTRA":{"a":[1e-400]}})"), Reader::Unreadable},
        OddInput{"leadingZero", rows(R"({"AGE":01})"), Reader::Unreadable},
        OddInput{"trailingComma", rows(R"({"NAME":"a",})"), Reader::Unreadable},
        OddInput{"badLiteral", rows(R"({"NAME":nul})"), Reader::Unreadable},
        OddInput{"listAtTheTop", "[1,2]", Reader::Unreadable}, OddInput{"textAtTheTop", "\"x\"", Reader::Unreadable},
        OddInput{"empty", "", Reader::Unreadable}, OddInput{"onlyWhiteSpace", "  \n", Reader::Unreadable},
        OddInput{"secondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF{}", Reader::Unreadable}));

// The texts of a record read in place share one allocation: each must
// still behave as a text of its own.
TEST(ReplyBodyTest, TextsOfARecordOutliveTheReplyAndChangeAlone)
{
    QString kept;
    RowModel changed;
    {
        // The bytes are a temporary and body ends with this block, so the copies taken out of it
        // must keep alive whatever storage they use. The third text comes in under the second key
        // of space and holds an escape, so it cannot be a plain copy of the input bytes.
        const auto body = net::ReplyBody::read(rows(R"({"NAME":"张三","价格":"980","舱位":"经济舱\n"})"));
        ASSERT_TRUE(body && body->readsInPlace());
        const QList<RowModel> read = body->list<RowModel>({"RET", "Rows"});
        ASSERT_EQ(read.size(), 1);
        // Copies the same text twice, once alone and once within the whole record, so that later
        // changes to one can be checked against the other.
        kept = read[0].price;
        changed = read[0];
    }
    EXPECT_EQ(kept, "980");
    // utf16() promises a terminating null, which a text lying in the middle of a shared allocation
    // has to provide as well.
    EXPECT_EQ(kept.utf16()[kept.size()], u'\0');
    // Growing the text must move it to storage of its own; writing on in place would run into the
    // texts stored beside it.
    changed.NAME.append(QStringLiteral("先生"));
    // Writing one character has to detach first. price becomes "180" while kept, which began as
    // the same text, stays "980".
    changed.price[0] = u'1';
    EXPECT_EQ(changed.NAME, "张三先生");
    EXPECT_EQ(changed.price, "180");
    EXPECT_EQ(changed.space, "经济舱\n");
    EXPECT_EQ(kept, "980");
    // Releases the record's hold on its texts, leaving kept to stand alone; it must stay readable
    // and, below, still be able to grow.
    changed = {};
    EXPECT_EQ(kept, "980");
    kept.append(QStringLiteral("元"));
    EXPECT_EQ(kept, "980元");
}

// U+FEFF inside a key or text is a character of it, written raw or escaped;
// only one before the reply is passed over.
TEST(ReplyBodyTest, AByteOrderMarkInsideAReplyReadsAsItsEscape)
{
    // Each '@' is later turned into the raw mark for one reading and into its escape for the
    // other. The last case has a control character in it, which sends it to Qt's reader, so both
    // readers are covered.
    const QByteArray cases[] = {
        rows(R"({"@NAME":"Y","AGE":1})"),
        R"({"@FAG":"1","Error":"@","RET":{"Rows":[{"NAME":"@@a","TAGS":["@b"],"Card":{"UM_NO":"@"},
            "EXTRA":{"@k":"@v"}},{"@舱位":"Y","价格":"x@"}]}})",
        rows("{\"NAME\":\"@a\x01\",\"@AGE\":1}"),
    };
    for (const QByteArray &written : cases) {
        SCOPED_TRACE(written.toStdString());
        const net::Reply raw = net::Reply::read(marked(written));
        // Two unreadable replies would compare as equal, so without this the test could pass with
        // nothing read.
        ASSERT_TRUE(raw.isAnswered());
        // Works on a copy, since replace() changes the array it is called on. The double backslash
        // in the C++ literal puts a six-character JSON escape into the bytes.
        expectSameReading(raw, net::Reply::read(QByteArray(written).replace('@', "\\uFEFF")));
    }

    const net::Reply keyed = net::Reply::read(marked(rows(R"({"@NAME":"Y"})")));
    const auto records = keyed.list<RowModel>("Rows");
    ASSERT_EQ(records.size(), 1);
    // The mark is part of the key, so the key is not NAME and the field stays unset.
    EXPECT_TRUE(records[0].NAME.isNull());
    EXPECT_EQ(net::Reply::read(marked(R"({"FAG":"@1"})")).fag(), QStringLiteral("\uFEFF1"));
    // In the raw literal the two backslashes are one escaped backslash in JSON, so the mark after
    // them is an ordinary character and the text holds a backslash and then the mark.
    EXPECT_EQ(net::Reply::read(marked(R"({"FAG":"1","Error":"\\@"})")).error(), QStringLiteral("\\\uFEFF"));
    EXPECT_EQ(net::Reply::read(marked(R"(@{"FAG":"1"})")).fag(), "1");
}

TEST(ReplyBodyTest, TopValuesAreReadWithoutTheWholeDictionary)
{
    // FAG is a number here and stays one, with no conversion to text. A key holding null and a key
    // that is absent remain distinguishable, as null and undefined.
    const auto body = net::ReplyBody::read(R"({"FAG":1,"Error":null,"RET":{"DATA":"2"}})");
    ASSERT_TRUE(body && body->readsInPlace());
    EXPECT_EQ(body->value("FAG"), QJsonValue(1));
    EXPECT_TRUE(body->value("Error").isNull());
    EXPECT_TRUE(body->value("absent").isUndefined());
    EXPECT_EQ(body->value("RET"), QJsonValue(QJsonObject{{"DATA", "2"}}));
    EXPECT_EQ(body->textAt({"RET", "DATA"}), "2");
}

TEST(ReplyBodyTest, PayloadHoldsSomethingUnlessEmptyOrNull)
{
    // Emptiness goes by the kind of value: {}, [] and "" hold nothing, but the number 0 does, and
    // so does a list whose one element is 0. When RET occurs twice the later one decides, so []
    // followed by [1] holds something and [1] followed by null does not.
    const struct
    {
        const char *json;
        bool holds;
    } cases[] = {
        {R"({"RET":{"A":1}})", true},
        {R"({"RET":{}})", false},
        {R"({"RET":[0]})", true},
        {R"({"RET":[]})", false},
        {R"({"RET":"x"})", true},
        {R"({"RET":""})", false},
        {R"({"RET":0})", true},
        {R"({"RET":null})", false},
        {R"({})", false},
        {R"({"RET":[],"RET":[1]})", true},
        {R"({"RET":[1],"RET":null})", false},
    };
    for (const auto &c : cases) {
        // Asked of a reply read from bytes and, below, of one built from a parsed dictionary, as
        // both kinds have to give the same answer.
        EXPECT_EQ(net::Reply::read(c.json).retHoldsSomething(), c.holds) << c.json;
        EXPECT_EQ(net::Reply::answered(QJsonDocument::fromJson(c.json).object()).retHoldsSomething(), c.holds)
            << c.json;
    }
}

} // namespace
