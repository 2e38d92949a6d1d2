/*
 * Runs a real SampleService on the loopback address, sends it HTTP requests and checks what comes
 * back. Tests built on the fixture get their own temporary data folder, service, port and log, so
 * nothing passes from one test to the next, while inside a test earlier calls change later
 * answers. JSON envelopes go out through a network access manager and raw GET targets through a
 * plain socket, and both kinds of answer end up in the same small result struct. The first groups
 * use tiny files written by the fixture; the later ones start a second service on the shipped data
 * folder, which replaces the first. Waits spin the Qt event loop instead of blocking it.
 */
#include "SampleService.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <memory>
#include <ostream>

namespace {

// Upper limit for each wait on the network. qWaitFor returns as soon as its condition holds, so
// the five seconds are spent only when an answer fails to come.
constexpr int kWaitMs = 5000;

// Broken text and a top-level array both give an empty object here, so a bad body shows up as
// missing values in the caller's checks and not as a parse error.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// ASSERT_TRUE needs a function returning void and leaves only this helper, so the caller runs on
// after a failed open. An existing file is emptied first, and the content reaches the disk when
// the QFile is destroyed at the end.
void writeFile(const QString &path, const QByteArray &content)
{
    // Opening for writing creates the file but not its folders; mkpath makes each missing level
    // and succeeds when they already exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A whole successful envelope around one text. The text goes between the quotes unescaped, so it
// must hold no quote or backslash.
QByteArray replyWithData(const char *data)
{
    return QByteArray(R"({"FAG":"1","Error":"","RET":{"DATA":")") + data + R"("}})";
}

// Rows print as their name, so ctest lists readable test names.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row> &info)
{
    // gtest takes only letters, digits and underscores in a parameter name, and each name once per
    // table, so a row called "two words" would not do.
    return info.param.name;
}

// gtest finds this overload through the row's namespace. The constraint keeps it to types whose
// name converts to a C string; without it, it would claim other types of this namespace too, such
// as HttpResult, and fail to compile for them.
template <typename Row>
requires requires(const Row &row)
{
    {
        row.name
        } -> std::convertible_to<const char *>;
}
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// A copy of the answer that outlives the reply or socket it was read from. post fills it by
// position, so the order status, contentType, body must stay.
struct HttpResult
{
    // It is also 0 when the connection itself failed, because the status attribute is then missing
    // and converts to 0.
    int status = 0; // 0: no answer in time
    QByteArray contentType;
    QByteArray body;
    QJsonObject json() const { return parse(body); }
};

// gtest builds a new object of this class for each test and runs SetUp on it, which is what keeps
// edits, saved passwords and log lines from leaking into the next test.
class SampleServiceTest : public testing::Test
{
protected:
    // A fatal failure in here, also one raised inside writeFile or start, makes gtest skip the
    // test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString root = m_dir.path();
        // The reply for an accepted login. The login tests look for U-1 when the account is right
        // and for no Sys_User row at all when it is refused.
        writeFile(root + "/App/Login_Ops.json",
                  R"({"FAG":"1","Error":"","RET":{"DATA":"1","Sys_User":[{"USER_UID":"U-1","USER_NAME":"Sample"}]}})");
        writeFile(root + "/App/Get_Notice.json", R"({"FAG":"1","Error":"","RET":{"Sys_Notice":[{"N_TITLE":"t"}]}})");
        // Keys under "when" are dotted paths into the envelope, so Params.Type is a parameter and
        // Right_ID a top-level key. The order counts: page "1" with type "0" meets the first two
        // cases and must get page1-type0, while page "1" with type "1" fails the first on its type
        // and gets page1. The second case holds the number 1 on purpose, since it must match the
        // text "1".
        writeFile(root + "/App/Get_Order_List.json",
                  R"({
            "cases": [
                {"when": {"Params.Page_Index": "1", "Params.Type": "0"}, "reply": )"
                      + replyWithData("page1-type0") + R"(},
                {"when": {"Params.Page_Index": 1}, "reply": )"
                      + replyWithData("page1") + R"(},
                {"when": {"Right_ID": "U2"}, "reply": )"
                      + replyWithData("user2") + R"(}
            ],
            "default": )"
                      + replyWithData("default") + "}");
        // Lies beside the static folder, not in it. Its text is what the tests search for in the
        // body of a refused request.
        writeFile(root + "/secret.txt", "outside static");
        writeFile(root + "/static/help/index.html", "<html>帮助</html>");
        writeFile(root + "/static/m/help/index.html", "<html>帮助</html>");
        // The content is no real picture, yet image/png is expected for it, so the type has to
        // follow from the file name.
        writeFile(root + "/static/Images/App/Logo/0061.png", "logo");
        // The path of this link is inside static but its target is not. A check of the path text
        // alone would let it through; the symlinkOut row expects 404.
        QFile::link(root + "/secret.txt", root + "/static/leak.txt");
        start(root);
    }

    // May be called again within a test: the new service takes the place of the old one and m_port
    // moves to the new port, which the helpers read afresh for each request. The log sink is set
    // before listen, so the first request is recorded too. A port of 0 means that listening
    // failed.
    void start(const QString &dataDir)
    {
        m_service = std::make_unique<SampleService>(dataDir, SampleService::Login{"0061", "demo", "demo123"});
        m_service->setLogSink([this](const QString &line) { m_log << line; });
        m_port = m_service->listen();
        ASSERT_NE(m_port, 0);
    }

    // Sends the body to /App/<endpoint>.ashx and spins the event loop until the reply is finished.
    // Error statuses such as 400 finish the reply as well and are returned like any other. A
    // timeout is recorded with ADD_FAILURE, because the ASSERT macros cannot be used in a function
    // that returns a value.
    HttpResult post(const QString &endpoint, const QByteArray &body)
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/App/%2.ashx").arg(m_port).arg(endpoint)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        std::unique_ptr<QNetworkReply> reply(m_network.post(request, body));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs)) {
            ADD_FAILURE() << "no answer from the sample service";
            return {};
        }
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

    // Expects status 200 whatever the operation says: an unknown operation or a refused login is
    // reported inside the envelope, not by the HTTP status. Tests about the status or the exact
    // bytes use post instead.
    QJsonObject call(const QString &endpoint, const QJsonObject &envelope)
    {
        const HttpResult result = post(endpoint, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        EXPECT_EQ(result.status, 200);
        return result.json();
    }

    // ask sends it as Right_ID, and the document test uses the same value as the booker's uid.
    static constexpr const char *kSampleUser = "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13";
    // "RET" of a general operation asked by the sample company's user.
    QJsonObject ask(const QString &fun, const QJsonObject &params, const QString &version = {})
    {
        QJsonObject envelope{{"Right_ID", kSampleUser}, {"FunName", fun}, {"Params", params}};
        // Without a version the key is left out altogether, which is not the same request as one
        // with an empty Version.
        if (!version.isEmpty())
            envelope.insert("Version", version);
        return call("App", envelope).value("RET").toObject();
    }

    // The login's status for the sample user signing in with this password.
    QString signIn(const QString &password)
    {
        // "1" means accepted and "3" a wrong password, as in the login table. An answer without
        // DATA reads as empty text and so matches neither.
        return call("App",
                    {{"FunName", "Login_Ops"},
                     {"Params", QJsonObject{{"CODE", "0061"}, {"NAME", "demo"}, {"PW", password}}}})
            .value("RET")
            .toObject()
            .value("DATA")
            .toString();
    }

    // Rewrites a file stamped later than any reading of it, however fast the edit came.
    static void editLater(const QString &path, const QByteArray &content, int secondsOn)
    {
        // The content has to be written first, since writing sets the modification time to now and
        // would undo the stamp.
        writeFile(path, content);
        QFile file(path);
        // ReadWrite leaves the content in place; WriteOnly alone would empty the file just
        // written.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A second edit in the same test needs a larger secondsOn than the first, for example 20
        // after 10, or both could carry nearly the same stamp.
        file.setFileTime(QDateTime::currentDateTime().addSecs(secondsOn), QFileDevice::FileModificationTime);
    }

    // A raw request line: an HTTP client would normalise "..", and this must not.
    HttpResult rawGet(const QByteArray &target)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWaitMs)) {
            ADD_FAILURE() << "cannot connect";
            return {};
        }
        // The target goes out byte for byte, with its ".." and its percent codes as the row wrote
        // them.
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");

        QByteArray raw;
        HttpResult result;
        // qWaitFor calls this repeatedly. raw lives outside the lambda, so the pieces add up, and
        // the headers are parsed again from the start on each call. It reports true once the blank
        // line has come and the body has reached its announced length.
        const auto complete = [&] {
            raw += socket.readAll();
            const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return false;
            // Without a Content-Length header this stays 0, and the answer counts as complete as
            // soon as its headers end.
            qsizetype length = 0;
            const QList<QByteArray> lines = raw.left(headerEnd).split('\n');
            // For "HTTP/1.1 404 Not Found" the second word gives 404. value(1) yields an empty
            // text when there is no second word, which converts to 0.
            result.status = lines.first().split(' ').value(1).toInt();
            for (const QByteArray &line : lines) {
                const qsizetype colon = line.indexOf(':');
                // Header names do not depend on case, hence the lower-casing. The status line has
                // no colon and gives a name that matches neither header; trimmed also drops the
                // carriage return that splitting at the line feed leaves behind.
                const QByteArray name = line.left(colon).trimmed().toLower();
                if (name == "content-type")
                    result.contentType = line.mid(colon + 1).trimmed();
                else if (name == "content-length")
                    length = line.mid(colon + 1).trimmed().toLongLong();
            }
            result.body = raw.mid(headerEnd + 4);
            return result.body.size() >= length;
        };
        if (!QTest::qWaitFor(complete, kWaitMs)) {
            ADD_FAILURE() << "no complete answer to GET " << target.constData();
            // Parts that did arrive are thrown away, so a half-read answer has status 0 and cannot
            // pass for a full one.
            return {};
        }
        return result;
    }

    // Declared before the service and therefore destroyed after it, so the folder is still there
    // for as long as the service exists.
    QTemporaryDir m_dir;
    std::unique_ptr<SampleService> m_service;
    quint16 m_port = 0;
    // Lines in the order the sink delivered them. start does not clear it, so the lines of a
    // replaced service stay in.
    QStringList m_log;
    QNetworkAccessManager m_network;
};

// --- replies chosen by the request -------------------------------------------------

struct CaseRow
{
    const char *name;
    // Raw JSON text and not an object, so that a row can leave Params out or give it as a string.
    const char *envelope;
    const char *expectedData;
};

class CaseMatching : public SampleServiceTest, public testing::WithParamInterface<CaseRow>
{};

// Each reply in Get_Order_List.json carries a DATA text of its own, so that text tells which case
// was picked.
TEST_P(CaseMatching, picksFirstCaseWhoseEveryKeyMatches)
{
    const QJsonObject answer = call("App", parse(GetParam().envelope));
    EXPECT_EQ(answer.value("RET").toObject().value("DATA").toString(), GetParam().expectedData);
}

// numberComparesAsText is the mirror of the fixture's second case: here the request holds the
// number 1 and the file the text "1". In topLevelKey page "9" rules out the first two cases and
// Right_ID decides. A Params that is text or missing has no keys to match, so the last two rows
// must reach the default instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Table, CaseMatching,
    testing::Values(
        CaseRow{"allKeysOfFirstCase", R"({"FunName":"Get_Order_List","Params":{"Page_Index":"1","Type":"0"}})",
                "page1-type0"},
        CaseRow{"numberComparesAsText", R"({"FunName":"Get_Order_List","Params":{"Page_Index":1,"Type":"0"}})",
                "page1-type0"},
        CaseRow{"partialMatchFallsThrough", R"({"FunName":"Get_Order_List","Params":{"Page_Index":"1","Type":"1"}})",
                "page1"},
        CaseRow{"topLevelKey", R"({"FunName":"Get_Order_List","Right_ID":"U2","Params":{"Page_Index":"9"}})", "user2"},
        CaseRow{"noCaseMatches", R"({"FunName":"Get_Order_List","Params":{"Page_Index":"2","Type":"0"}})", "default"},
        CaseRow{"paramsAsEmptyText", R"({"FunName":"Get_Order_List","Params":""})", "default"},
        CaseRow{"paramsMissing", R"({"FunName":"Get_Order_List"})", "default"}),
    rowName<CaseRow>);

// The file has no "cases", so the whole of it is the reply. Both sides are parsed, which makes
// spacing and key order irrelevant.
TEST_F(SampleServiceTest, servesPlainReplyFileAsIs)
{
    QFile file(m_dir.filePath("App/Get_Notice.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(call("App", {{"FunName", "Get_Notice"}, {"Params", QJsonObject{}}}), parse(file.readAll()));
}

// A reply file edited while the service runs is answered as it now stands,
// a broken edit included, and a removed one is no operation any more.
TEST_F(SampleServiceTest, answersAReplyFileAsItStandsAfterAnEdit)
{
    const QString path = m_dir.filePath("App/Get_Notice.json");
    const QJsonObject notice{{"FunName", "Get_Notice"}, {"Params", QJsonObject{}}};
    // Asking once before the edit matters: the service has then already answered from the old
    // content, and the next answer shows whether it notices the change. The ASSERT also proves the
    // starting count of one.
    ASSERT_EQ(call("App", notice).value("RET").toObject().value("Sys_Notice").toArray().size(), 1);

    const auto edit = [&](const QByteArray &content, int secondsOn) { editLater(path, content, secondsOn); };
    edit(R"({"FAG":"1","Error":"","RET":{"Sys_Notice":[{"N_TITLE":"a"},{"N_TITLE":"b"}]}})", 10);
    EXPECT_EQ(call("App", notice).value("RET").toObject().value("Sys_Notice").toArray().size(), 2);

    // The earlier good content must not be served in place of the broken one. The error names the
    // file relative to the data folder, and the status is still 200, which call checks.
    edit(R"({"FAG":"1", broken)", 20);
    EXPECT_EQ(call("App", notice).value("Error").toString(), "示例数据有误: App/Get_Notice.json");

    // After the removal the answer is the same as for an operation that never had a file.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(call("App", notice).value("Error").toString(), "示例服务没有这个操作: Get_Notice");
}

// A reply made ahead answers only its own request, with the bytes made then,
// whatever the file says by the time it is asked; so does a picture.
TEST_F(SampleServiceTest, aReplyMadeAheadAnswersItsOwnRequestAsMade)
{
    const QJsonObject notice{{"FunName", "Get_Notice"}, {"Params", QJsonObject{}}};
    // The returned object is kept because the later answer is compared with it, not with the file,
    // which will have changed by then.
    const QJsonObject made = m_service->makeReplyAhead("App", notice);
    ASSERT_EQ(made.value("RET").toObject().value("Sys_Notice").toArray().size(), 1);
    m_service->makePictureAhead("/Images/App/Logo/0061.png");
    // This path leads out of Images. Asking for it ahead must leave nothing to serve, as the 404
    // at the end of the test shows.
    m_service->makePictureAhead("/Images/../secret.txt");
    // Both files change after the replies were made, so old content in an answer can only come
    // from what was made ahead.
    editLater(m_dir.filePath("App/Get_Notice.json"),
              R"({"FAG":"1","Error":"","RET":{"Sys_Notice":[{"N_TITLE":"a"},{"N_TITLE":"b"}]}})", 10);
    editLater(m_dir.filePath("static/Images/App/Logo/0061.png"), "edited", 10);

    // post and not call, since the content type and the exact bytes are compared here.
    const HttpResult ahead = post("App", QJsonDocument(notice).toJson(QJsonDocument::Compact));
    EXPECT_EQ(ahead.status, 200);
    EXPECT_TRUE(ahead.contentType.startsWith("application/json")) << ahead.contentType.constData();
    EXPECT_EQ(ahead.body, QJsonDocument(made).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(m_log.last().endsWith("App (a reply made ahead)")) << m_log.last().toStdString();

    // The same operation with other Params is a different request: it goes to the edited file and
    // finds two notices, not one.
    const QJsonObject otherParams{{"FunName", "Get_Notice"}, {"Params", QJsonObject{{"N", "1"}}}};
    EXPECT_EQ(call("App", otherParams).value("RET").toObject().value("Sys_Notice").toArray().size(), 2);
    // The endpoint is part of the match as well. TrainApp has no such file, so the reply made for
    // App must not be used.
    EXPECT_EQ(call("TrainApp", notice).value("Error").toString(), "示例服务没有这个操作: Get_Notice");

    // The file says "edited" by now; "logo" is what it held when the picture was made ahead.
    EXPECT_EQ(rawGet("/Images/App/Logo/0061.png").body, "logo");
    const HttpResult outside = rawGet("/Images/../secret.txt");
    EXPECT_EQ(outside.status, 404);
    EXPECT_FALSE(outside.body.contains("outside static"));
}

// --- operations without a file --------------------------------------------------------

struct UnknownRow
{
    const char *name;
    const char *endpoint;
    const char *funName;
};

class UnknownOperation : public SampleServiceTest, public testing::WithParamInterface<UnknownRow>
{};

TEST_P(UnknownOperation, failsNamingTheOperation)
{
    const QJsonObject answer = call(GetParam().endpoint, {{"FunName", GetParam().funName}});
    EXPECT_EQ(answer.value("FAG").toString(), "0");
    EXPECT_EQ(answer.value("Error").toString(), QStringLiteral("示例服务没有这个操作: ") + GetParam().funName);
    // RET has to be present as an empty object. A missing key would compare as undefined and fail.
    EXPECT_EQ(answer.value("RET"), QJsonObject());
}

// Get_Notice exists under App only, so TrainApp must not find it. In pathInName the name, joined
// to the App folder, would lead back to a file that exists; it is still unknown, and the error
// repeats it as sent. With the empty name the message ends right after the colon and space.
INSTANTIATE_TEST_SUITE_P(Table, UnknownOperation,
                         testing::Values(UnknownRow{"noFile", "App", "No_Such_Op"},
                                         UnknownRow{"fileOfAnotherEndpoint", "TrainApp", "Get_Notice"},
                                         UnknownRow{"pathInName", "App", "../App/Get_Notice"},
                                         UnknownRow{"emptyName", "InternationalApp", ""}),
                         rowName<UnknownRow>);

struct BadBodyRow
{
    const char *name;
    const char *body;
};

class BadBody : public SampleServiceTest, public testing::WithParamInterface<BadBodyRow>
{};

// A body that is no JSON object is refused by HTTP status, unlike an unknown operation, which gets
// 200 and an error text.
TEST_P(BadBody, isRefusedWith400)
{
    EXPECT_EQ(post("App", GetParam().body).status, 400);
}

// "[1,2]" is valid JSON, so that row shows that parsing is not enough: the top level must be an
// object.
INSTANTIATE_TEST_SUITE_P(Table, BadBody,
                         testing::Values(BadBodyRow{"formEncoded", "FunName=Get_Notice"}, BadBodyRow{"array", "[1,2]"},
                                         BadBodyRow{"empty", ""}, BadBodyRow{"truncated", "{\"FunName\":"}),
                         rowName<BadBodyRow>);

// --- login ------------------------------------------------------------------------------

struct LoginRow
{
    const char *name;
    const char *code;
    const char *user;
    const char *password;
    const char *expectedStatus;
};

class Login : public SampleServiceTest, public testing::WithParamInterface<LoginRow>
{};

TEST_P(Login, reportsOutcomeInData)
{
    const LoginRow row = GetParam();
    const QJsonObject answer =
        call("App",
             {{"FunName", "Login_Ops"},
              {"Params", QJsonObject{{"CODE", row.code}, {"NAME", row.user}, {"PW", row.password}}}});

    // A refused login is a successful operation too: FAG stays "1", Error stays empty, and only
    // DATA tells the outcome.
    EXPECT_EQ(answer.value("FAG").toString(), "1");
    EXPECT_EQ(answer.value("Error").toString(), "");
    const QJsonObject ret = answer.value("RET").toObject();
    EXPECT_EQ(ret.value("DATA").toString(), row.expectedStatus);
    const QJsonArray users = ret.value("Sys_User").toArray();
    // Wrapping both sides compares the characters; two plain C strings would be compared by
    // address.
    if (QLatin1String(row.expectedStatus) == QLatin1String("1")) {
        // Must be fatal, because first() on an empty array is not allowed.
        ASSERT_EQ(users.size(), 1);
        EXPECT_EQ(users.first().toObject().value("USER_UID").toString(), "U-1");
    } else {
        // A missing Sys_User and an empty one both pass, since toArray gives an empty array for
        // either.
        EXPECT_TRUE(users.isEmpty());
    }
}

// The table fixes the codes: "1" accepted, "2" wrong user, "3" wrong password, "4" wrong company.
// In companyCheckedFirst all three values are wrong and the answer must be "4", so the company is
// judged before the user and the password.
INSTANTIATE_TEST_SUITE_P(Table, Login,
                         testing::Values(LoginRow{"ok", "0061", "demo", "demo123", "1"},
                                         LoginRow{"wrongCompany", "0062", "demo", "demo123", "4"},
                                         LoginRow{"wrongUser", "0061", "demo2", "demo123", "2"},
                                         LoginRow{"wrongPassword", "0061", "demo", "demo124", "3"},
                                         LoginRow{"companyCheckedFirst", "0062", "nobody", "x", "4"}),
                         rowName<LoginRow>);

TEST_F(SampleServiceTest, logsRequestWithoutParams)
{
    call("App",
         {{"FunName", "Login_Ops"},
          {"Right_ID", "U-42"},
          {"Params", QJsonObject{{"CODE", "0061"}, {"NAME", "demo"}, {"PW", "demo123"}, {"PASSWORD", "hunter2"}}}});

    // One request gives exactly one log line. The check is fatal because first() needs at least
    // one.
    ASSERT_EQ(m_log.size(), 1);
    const QString line = m_log.first();
    EXPECT_TRUE(line.contains("App Login_Ops Right_ID=U-42")) << line.toStdString();
    // Parameter names are looked for as well as values, so a line that masks the values but still
    // lists the keys fails too. PASSWORD is an extra key the login does not need, which shows that
    // unexpected parameters stay out of the log as well.
    for (const char *hidden : {"demo123", "hunter2", "PW", "PASSWORD", "CODE"})
        EXPECT_FALSE(line.contains(QLatin1String(hidden))) << hidden << " in " << line.toStdString();
}

// --- static files -----------------------------------------------------------------------

struct StaticRow
{
    const char *name;
    const char *target;
    int status;
    // Compared as a prefix, so a charset after the type is accepted.
    const char *contentType;
    // The default suits the rows that ask for a help page; picture rows give their own text, and
    // rows expecting 404 do not use it.
    const char *body = "<html>帮助</html>";
};

class StaticFiles : public SampleServiceTest, public testing::WithParamInterface<StaticRow>
{};

// On success type and body must both match. On refusal the status is checked, and also that the
// text of the file outside static has not slipped into the error body.
TEST_P(StaticFiles, servesOnlyFilesInsideStatic)
{
    const HttpResult result = rawGet(GetParam().target);
    EXPECT_EQ(result.status, GetParam().status);
    if (GetParam().status == 200) {
        EXPECT_TRUE(result.contentType.startsWith(GetParam().contentType)) << result.contentType.constData();
        EXPECT_EQ(result.body, QByteArray(GetParam().body));
    } else {
        EXPECT_FALSE(result.body.contains("outside static"));
    }
}

// %69 is "i", so encodedName is index.html and must be found after decoding; %2e and %2f are "."
// and "/", so the encoded rows must be refused just like the plain ones. After "/static/" the
// absolute row leaves "/etc/passwd", a path of its own. outOfImages points, once resolved, at a
// help page that does exist inside static and is still 404, so a picture address may not leave the
// Images folder. A folder gives 404 too, not a listing.
INSTANTIATE_TEST_SUITE_P(
    Table, StaticFiles,
    testing::Values(StaticRow{"file", "/static/help/index.html", 200, "text/html"},
                    StaticRow{"encodedName", "/static/help/%69ndex.html", 200, "text/html"},
                    StaticRow{"dotDot", "/static/../secret.txt", 404, ""},
                    StaticRow{"encodedDotDot", "/static/%2e%2e/secret.txt", 404, ""},
                    StaticRow{"encodedSlash", "/static/..%2fsecret.txt", 404, ""},
                    StaticRow{"absolute", "/static//etc/passwd", 404, ""},
                    StaticRow{"encodedAbsolute", "/static/%2fetc%2fpasswd", 404, ""},
                    StaticRow{"symlinkOut", "/static/leak.txt", 404, ""}, StaticRow{"folder", "/static/help", 404, ""},
                    StaticRow{"missing", "/static/help/none.html", 404, ""},
                    StaticRow{"sitePage", "/m/help/index.html", 200, "text/html"},
                    StaticRow{"siteDotDot", "/m/../secret.txt", 404, ""},
                    StaticRow{"siteIntoStatic", "/m/../static/help/index.html", 404, ""},
                    StaticRow{"image", "/Images/App/Logo/0061.png", 200, "image/png", "logo"},
                    StaticRow{"imageUnderStatic", "/static/Images/App/Logo/0061.png", 200, "image/png", "logo"},
                    StaticRow{"outOfImages", "/Images/../help/index.html", 404, ""},
                    StaticRow{"encodedOutOfImages", "/Images/%2e%2e/help/index.html", 404, ""},
                    StaticRow{"missingImage", "/Images/App/Logo/9999.png", 404, ""}),
    rowName<StaticRow>);

// --- the shipped sample data --------------------------------------------------------------

TEST(SampleData, everyFileHoldsEnvelopeReplies)
{
    // Needs no service: it reads the shipped files straight from the folder the build passes in
    // SAMPLE_DATA_DIR, including subfolders.
    QDirIterator files(QStringLiteral(SAMPLE_DATA_DIR), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        ++count;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonObject content = QJsonDocument::fromJson(file.readAll(), &error).object();
        // Fatal, so the first file that does not parse ends the whole test; the trace above names
        // it.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

        // A plain file is one reply. In a file with cases the outer object is no envelope, so the
        // list is replaced by the default and the reply of each case. A missing default turns into
        // an empty object and fails the checks below.
        QList<QJsonObject> replies{content};
        if (content.contains("cases")) {
            replies = {content.value("default").toObject()};
            for (const QJsonValue &entry : content.value("cases").toArray()) {
                EXPECT_TRUE(entry.toObject().value("when").isObject());
                replies << entry.toObject().value("reply").toObject();
            }
        }
        for (const QJsonObject &reply : replies) {
            // A missing FAG reads as empty text, which is not in the list, so absence fails here
            // as well.
            EXPECT_TRUE(QStringList({"0", "1", "2"}).contains(reply.value("FAG").toString()));
            EXPECT_TRUE(reply.value("Error").isString());
            EXPECT_TRUE(reply.value("RET").isObject());
        }
    }
    // Without this a wrong or empty folder would pass, as the loop would simply not run.
    EXPECT_GT(count, 0);
}

TEST_F(SampleServiceTest, shippedHomePicturesAreImages)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    // Only the leading signature bytes are compared, enough to catch a file whose content is not
    // what its extension says. The hex escape in the first one ends at "P", which is no hex digit.
    const QByteArray png("\x89PNG"), jpeg("\xFF\xD8\xFF");
    const std::pair<const char *, QByteArray> pictures[] = {{"/Images/App/Logo/0061.png", png},
                                                            {"/Images/Img/Sys/img1.jpg", jpeg},
                                                            {"/Images/Img/Sys/img2.jpg", jpeg},
                                                            {"/Images/Img/Sys/img4.jpg", jpeg}};
    for (const auto &[target, magic] : pictures) {
        SCOPED_TRACE(target);
        const HttpResult result = rawGet(target);
        EXPECT_EQ(result.status, 200);
        EXPECT_TRUE(result.body.startsWith(magic));
    }
}

TEST_F(SampleServiceTest, shippedLoginAcceptsDefaultAccount)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    // The same three values that start passes to the service; a change there has to be made here
    // and in signIn too.
    const QJsonObject answer = call(
        "App",
        {{"FunName", "Login_Ops"}, {"Params", QJsonObject{{"CODE", "0061"}, {"NAME", "demo"}, {"PW", "demo123"}}}});

    const QJsonObject ret = answer.value("RET").toObject();
    EXPECT_EQ(ret.value("DATA").toString(), "1");
    // Only the presence of a uid is required, because its value belongs to the sample data.
    EXPECT_FALSE(ret.value("Sys_User").toArray().first().toObject().value("USER_UID").toString().isEmpty());
}

TEST_F(SampleServiceTest, aChangedPasswordSignsInAndTheOldOneIsRefused)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    // Gives "1" for a change made and "3" for a wrong old password. No user name is sent; the user
    // is known by the Right_ID that ask adds.
    const auto change = [this](const QString &oldPassword, const QString &newPassword) {
        return ask("Update_PassWord", {{"O_PW", oldPassword}, {"N_PW", newPassword}}).value("DATA").toString();
    };

    // A wrong old password ("旧密码不正确") changes nothing.
    EXPECT_EQ(change("demo124", "secret88"), "3");
    // Both passwords are tried after each step: one must work and the other must not, so neither a
    // change that was not made nor an old password left valid can pass.
    EXPECT_EQ(signIn("demo123"), "1");
    EXPECT_EQ(signIn("secret88"), "3");

    EXPECT_EQ(change("demo123", "secret88"), "1");
    EXPECT_EQ(signIn("secret88"), "1");
    EXPECT_EQ(signIn("demo123"), "3");
    // The old password is the new one from now on.
    EXPECT_EQ(change("demo123", "again999"), "3");
    // The chain runs demo123, secret88, again999. This step shows that a changed password can
    // itself be changed.
    EXPECT_EQ(change("secret88", "again999"), "1");
    EXPECT_EQ(signIn("again999"), "1");
    EXPECT_EQ(signIn("secret88"), "3");
}

TEST_F(SampleServiceTest, aPasswordResetByTextMessageSignsInAndTheOldOneIsRefused)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    // The account is named by company code and phone and no old password is asked. A refusal comes
    // back as a readable message in DATA, not as the "3" of the ordinary change.
    const auto reset = [this](const QString &code, const QString &password) {
        return call("App",
                    {{"FunName", "Update_PassWordEx"},
                     {"Params",
                      QJsonObject{{"CODE", "0061"}, {"PHONE", "13800138000"}, {"RIGHT_NO", code}, {"PW", password}}}})
            .value("RET")
            .toObject()
            .value("DATA")
            .toString();
    };

    // A wrong verification code changes nothing.
    EXPECT_EQ(reset("135790", "reset777"), "验证码错误或已过期");
    EXPECT_EQ(signIn("demo123"), "1");
    EXPECT_EQ(signIn("reset777"), "3");

    // The reset goes by phone, yet signIn uses the name demo, so both must lead to the same
    // account.
    EXPECT_EQ(reset("246810", "reset777"), "1");
    EXPECT_EQ(signIn("reset777"), "1");
    EXPECT_EQ(signIn("demo123"), "3");
}

TEST_F(SampleServiceTest, savedEditsComeBackForTheRestOfTheRun)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    const QJsonArray documents{QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E000001"}}};
    call("App", {{"FunName", "Save_Sys_User_NO"}, {"Params", QJsonObject{{"Sys_User_NO", documents}}}});
    call("App",
         {{"FunName", "Save_Sys_User"},
          {"Params", QJsonObject{{"Sys_User", QJsonObject{{"USER_UID", "x"}, {"USER_EMAIL", "new@example.com"}}}}}});

    const QJsonObject list = call("App", {{"FunName", "Get_Sys_User_NO_List"}, {"Params", QJsonObject{}}});
    // Equal to the saved array as a whole: saving replaces the list and does not add to the
    // samples.
    EXPECT_EQ(list.value("RET").toObject().value("Sys_User_NO").toArray(), documents);
    const QJsonObject user = call("App", {{"FunName", "Get_User"}, {"Params", QJsonObject{}}}).value("RET").toObject();
    // The same documents are also part of Get_User, so a save has to show in both answers.
    EXPECT_EQ(user.value("Sys_User_NO").toArray(), documents);
    EXPECT_EQ(user.value("Sys_User").toObject().value("USER_EMAIL").toString(), "new@example.com");
    // The save held only a uid and an e-mail address. The name is still there, so saved fields are
    // laid over the sample user and do not replace it.
    EXPECT_FALSE(user.value("Sys_User").toObject().value("USER_NAME").toString().isEmpty());
    // The mileage cards were never saved: the samples stand.
    const QJsonObject cards = call("App", {{"FunName", "Get_Sys_User_Mileage_List"}, {"Params", QJsonObject{}}});
    EXPECT_EQ(cards.value("RET").toObject().value("Sys_User_Mileage").toArray().size(), 2);
}

TEST_F(SampleServiceTest, travellerEditsComeBackForTheRestOfTheRun)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    auto names = [](const QJsonObject &answer) {
        QStringList list;
        for (const QJsonValue &v : answer.value("RET").toObject().value("Sys_Link_User_Data").toArray())
            list.append(v.toObject().value("USER_NAME").toString());
        return list;
    };
    // Sends a new request on each call, so the list is always the current one.
    auto temporary = [&] { return call("App", {{"FunName", "Get_Temp_Passenger_Data"}, {"Params", QJsonObject{}}}); };
    const QStringList before = names(temporary());
    // Fatal because before.first() is used further down.
    ASSERT_FALSE(before.isEmpty());

    call("App",
         {{"FunName", "Add_TempUser"},
          {"Params",
           QJsonObject{{"Sys_User", QJsonObject{{"USER_NAME", "新人"}}},
                       {"Sys_User_NO", QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E1"}}}}}});
    // The new traveller comes last and the others keep their order. The document test below also
    // counts on that place.
    EXPECT_EQ(names(temporary()), before + QStringList{"新人"});
    // Add_TempUser puts new entries at the end, so the first row is still one of the samples, the
    // one named by before.first().
    const QString firstUid = temporary()
                                 .value("RET")
                                 .toObject()
                                 .value("Sys_Link_User_Data")
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value("USER_UID")
                                 .toString();
    call("App", {{"FunName", "Delete_TempUser"}, {"Params", QJsonObject{{"TempUsers", firstUid}}}});
    EXPECT_FALSE(names(temporary()).contains(before.first()));

    // The look-up's search narrows by part of a name or of its pinyin.
    auto search = [&](const QString &text) {
        return names(call(
            "App", {{"FunName", "Get_Org_User_Data"}, {"Version", "2.0.0"}, {"Params", QJsonObject{{"DATA", text}}}}));
    };
    // The searches match in turn by a character of the name, by the full pinyin and by the pinyin
    // initials (hmm for 韩梅梅). Comparing whole lists also shows that nobody else matches. An empty
    // text filters nothing and returns more than three.
    EXPECT_EQ(search("李"), QStringList{"李雷"});
    EXPECT_EQ(search("lilei"), QStringList{"李雷"});
    EXPECT_EQ(search("hmm"), QStringList{"韩梅梅"});
    EXPECT_GT(search("").size(), 3);

    call("App",
         {{"FunName", "Choose_AddOrSubtract_OrgLinkMan"}, {"Params", QJsonObject{{"linkMan_uids", "E-0061-0104"}}}});
    // The list must hold just the one colleague whose uid was sent, so an entry beyond the chosen
    // one would fail.
    EXPECT_EQ(names(call("App", {{"FunName", "Get_Org_Passenger_Data"}, {"Params", QJsonObject{}}})),
              QStringList{"张晓燕"});
}

// The document chooser lists what each traveller's row carries: the booker's
// own documents, an employee's, a temporary traveller's, and those saved in the run.
TEST_F(SampleServiceTest, everyTravellersDocumentsReachTheirEditor)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    const QString booker = kSampleUser;
    // Asks for one traveller's documents and flattens each to "type/number", the form in which the
    // packed text is compared.
    const auto documents = [&](const QString &uid) {
        QStringList shown;
        for (const QJsonValue &v : ask("Get_User_Data", {{"DATA", uid}}).value("Sys_User_NO").toArray())
            shown << v.toObject().value("USERNO_TYPE").toString() + u'/' + v.toObject().value("USERNO_NO").toString();
        return shown;
    };
    const auto travellers = [&](const QString &fun) {
        return ask(fun, {}, "2.0.0").value("Sys_Link_User_Data").toArray();
    };

    int checked = 0;
    for (const QString fun : {"Get_Passenger_Data", "Get_Org_User_Data", "Get_Temp_Passenger_Data"}) {
        for (const QJsonValue &value : travellers(fun)) {
            const QJsonObject traveller = value.toObject();
            SCOPED_TRACE((fun + u' ' + traveller.value("USER_NAME").toString()).toStdString());
            QStringList packed;
            // A list row packs its documents into one text: "|" between documents, "," between
            // fields, with type and number as the third and fourth field. "a,b,护照,E1" becomes
            // 护照/E1. A traveller without documents gives an empty list, since empty parts are
            // skipped. The comparison below also depends on the order.
            for (const QString &document : traveller.value("Sys_User_NO").toString().split(u'|', Qt::SkipEmptyParts))
                packed << document.section(u',', 2, 2) + u'/' + document.section(u',', 3, 3);
            EXPECT_EQ(documents(traveller.value("USER_UID").toString()), packed);
            ++checked;
        }
    }
    // Guards against lists that came back empty, with which the loops would check nothing.
    EXPECT_GT(checked, 10);
    EXPECT_EQ(documents(booker), (QStringList{"身份证/110101198805120017", "护照/E12345678"}));

    // Saved in the run: the booker's own list, a new temporary traveller's document, an employee's.
    const QJsonArray own{QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E000001"}}};
    ask("Save_Sys_User_NO", {{"Sys_User_NO", own}});
    // The two sample documents are gone: the saved list takes their place.
    EXPECT_EQ(documents(booker), QStringList{"护照/E000001"});
    ask("Add_TempUser",
        {{"Sys_User", QJsonObject{{"USER_NAME", "新人"}}},
         {"Sys_User_NO", QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E1"}}}});
    const QJsonArray temporary = travellers("Get_Temp_Passenger_Data");
    ASSERT_FALSE(temporary.isEmpty());
    // The uid was given by the service, so it is read from the list; the new traveller is the last
    // one.
    EXPECT_EQ(documents(temporary.last().toObject().value("USER_UID").toString()), QStringList{"护照/E1"});
    // Documents of someone other than the booker are saved through an operation of their own,
    // which names that person in UserID.
    ask("Save_Sys_User_NO_UserID",
        {{"UserID", "E-0061-0105"},
         {"Sys_User_NO", QJsonArray{QJsonObject{{"USERNO_TYPE", "身份证"}, {"USERNO_NO", "440301199104044567"}}}}});
    EXPECT_EQ(documents("E-0061-0105"), QStringList{"身份证/440301199104044567"});
}

// A traveller's department is one department wherever it shows: the
// traveller lists, the department tree, the traveller's approval department
// and the confirm page of an order booked for them.
TEST_F(SampleServiceTest, everyEmployeesDepartmentIsTheTreesOfItsName)
{
    start(QStringLiteral(SAMPLE_DATA_DIR));
    // Department id to name, taken from the tree; the other three sources are measured against it.
    QHash<QString, QString> tree;
    for (const QJsonValue &org : ask("Get_Org_Data", {}).value("Sys_Org").toArray())
        tree.insert(org.toObject().value("O_ID").toString(), org.toObject().value("O_NAME").toString());

    int employees = 0;
    QString liLeis;
    for (const QString fun : {"Get_Passenger_Data", "Get_Org_User_Data", "Get_Org_Passenger_Data"}) {
        for (const QJsonValue &value : ask(fun, {}, "2.0.0").value("Sys_Link_User_Data").toArray()) {
            const QJsonObject traveller = value.toObject();
            if (traveller.value("USER_SUBTYPE").toString() == "3")
                continue; // a temporary traveller belongs to no department
            const QString name = traveller.value("USER_ORGNAME").toString();
            const QString id = traveller.value("USER_ORGID").toString();
            SCOPED_TRACE((fun + u' ' + traveller.value("USER_NAME").toString() + u' ' + name).toStdString());
            // An id missing from the tree gives an empty name, so an unknown department fails here
            // too.
            EXPECT_EQ(tree.value(id), name) << id.toStdString();
            const QJsonObject own =
                ask("Get_Org_Of_UserID", {{"USER_ID", traveller.value("USER_UID")}}).value("Sys_Org").toObject();
            EXPECT_EQ(own.value("O_ID").toString(), id);
            EXPECT_EQ(own.value("O_NAME").toString(), name);
            // Taken from the list and not written down, because the booking below has to use the
            // id a client would have been shown. It stays empty if 李雷 is not listed.
            if (traveller.value("USER_UID") == "E-0061-0101")
                liLeis = id;
            ++employees;
        }
    }
    // Counts rows and not people: an employee who appears in two lists is counted twice.
    EXPECT_GT(employees, 10);

    // 李雷 booked on a business trip: the confirm page names the department the fill-in page showed.
    const QJsonArray passengers{QJsonObject{{"PE_NAME", "李雷"},
                                            {"PE_USER_ID", "E-0061-0101"},
                                            {"PE_CLASS", "身份证"},
                                            {"PE_NO", "110101199001011234"},
                                            {"PE_OID", liLeis}}};
    // Only the department's id goes in, as PE_OID, and the order must come back with its name. The
    // code F-LILEI ties the booking to the query that follows.
    ASSERT_EQ(ask("Add_IBE_Data", {{"CODE", "F-LILEI"}, {"Sys_Passengers", passengers}}).value("DATA").toString(), "1");
    EXPECT_EQ(ask("Get_Order_Data", {{"DATA", "F-LILEI"}})
                  .value("Sys_Passengers")
                  .toArray()
                  .first()
                  .toObject()
                  .value("PE_Org_Name")
                  .toString(),
              "研发部");
}

} // namespace

namespace {

// Builds its own request because the address is not under /App and the body is empty, so post does
// not fit.
TEST_F(SampleServiceTest, storeLookupPublishesThisBuildsVersion)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/lookup?id=1052113866").arg(m_port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> reply(m_network.post(request, QByteArray()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs));

    const QJsonObject answer = parse(reply->readAll());
    EXPECT_EQ(answer.value("resultCount").toInt(), 1);
    EXPECT_EQ(answer.value("results").toArray().first().toObject().value("version").toString(), SAMPLE_APP_VERSION);
    // Called without a server: with no version to publish, the result count is 0.
    EXPECT_EQ(SampleService::lookupReply(QString()).value("resultCount").toInt(), 0);
}

} // namespace

TEST_F(SampleServiceTest, pagesAListFileByTheRequestsPage)
{
    // Written while the service is already running; a new file becomes an operation without a
    // restart. "pagedList" names the list inside RET that is to be cut into pages.
    writeFile(m_dir.filePath("App/Get_Paged.json"),
              R"({"FAG":"1","Error":"","pagedList":"Sys_Order","RET":{"Sys_Order":[1,2,3,4,5]}})");
    // Page_Count is the page size, here 2. The marker key must not reach the client, and
    // Record_Count gives the full number of entries, "5", on each page, also on one past the end.
    const auto pageOf = [this](const char *index) {
        const QJsonObject reply = call(
            "App", {{"FunName", "Get_Paged"}, {"Params", QJsonObject{{"Page_Index", index}, {"Page_Count", "2"}}}});
        EXPECT_FALSE(reply.contains("pagedList"));
        EXPECT_EQ(reply.value("RET").toObject().value("Record_Count").toString(), "5");
        return reply.value("RET").toObject().value("Sys_Order").toArray();
    };
    // With five entries and two to a page, page 1 holds 1 and 2, page 3 only the leftover 5, and
    // page 4 is empty and not an error.
    EXPECT_EQ(pageOf("1"), (QJsonArray{1, 2}));
    EXPECT_EQ(pageOf("3"), (QJsonArray{5}));
    EXPECT_EQ(pageOf("4"), QJsonArray());
}

// --- the hotel road follows the stay and the booking ----------------------------

namespace {

// Helpers for the steps of a hotel booking: search, choose, read the rooms, book, open the fill-in
// page. The code returned by search ties the steps together and has to be passed to each later
// one.
class HotelRoad : public SampleServiceTest
{
protected:
    void SetUp() override
    {
        SampleServiceTest::SetUp();
        // Replaces the service the base class has just started on the temporary folder.
        start(QStringLiteral(SAMPLE_DATA_DIR));
    }

    // Insists on FAG "1", so it suits only operations that are expected to succeed.
    QJsonObject hotel(const QString &funName, const QJsonObject &params)
    {
        const QJsonObject reply = call("HotelApp", {{"Right_ID", "u"}, {"FunName", funName}, {"Params", params}});
        EXPECT_EQ(reply.value("FAG").toString(), "1") << funName.toStdString();
        return reply.value("RET").toObject();
    }
    // Returns the code under which the service keeps this stay.
    QString search(const QString &in, const QString &out)
    {
        return hotel("Add_Hotel_Query_Cache",
                     {{"CITYCODE", "110100"}, {"S_DATE", in}, {"E_DATE", out}, {"G_OR_S", "1"}})
            .value("DATA")
            .toString();
    }
    // The hotel chosen from the list, as the list row shows it.
    QJsonObject choose(const QString &code, const QString &guid, bool agreement)
    {
        hotel("Select_Hotel", {{"CODE", code}, {"GUID", guid}, {"TYPE", agreement ? "2" : "1"}});
        // The list is read through a second query without dates, so looking for the row does not
        // touch the stay kept under the caller's code.
        const QString all = hotel("Add_Hotel_Query_Cache", {{"CITYCODE", "110100"}, {"S_DATE", ""}, {"E_DATE", ""}})
                                .value("DATA")
                                .toString();
        // PageCount carries the page number and RecrodCount the page size, so up to thirty rows
        // are searched. A hotel further down would be reported as not listed.
        for (int page = 1; page <= 3; ++page)
            for (const QJsonValue &row :
                 hotel("Select_Hotel_Data",
                       {{"DATA", all}, {"PageCount", QString::number(page)}, {"RecrodCount", "10"}})
                     .value("Sys_Hotel_Order")
                     .toArray())
                if (row.toObject().value("HO_HG_GUID").toString() == guid)
                    return row.toObject();
        ADD_FAILURE() << "not listed: " << guid.toStdString();
        return {};
    }
    QJsonObject detail(const QString &code, bool agreement)
    {
        // Agreement hotels have operations of their own for the detail, the fill-in page and the
        // booking, so the flag must be the same in all the steps for one code.
        return hotel(agreement ? "Get_Hotel_And_Room_Data_Sign" : "Get_Hotel_And_Room_Data", {{"CODE", code}});
    }
    QJsonObject fillIn(const QString &code, bool agreement)
    {
        return hotel(agreement ? "Init_Hotel_Page_Sign" : "Init_Hotel_Page", {{"CODE", code}});
    }
    void book(const QString &code, bool agreement, const QString &room, const QString &plan)
    {
        EXPECT_EQ(hotel(agreement ? "Add_Hotel_And_Room_Data_Sign" : "Add_Hotel_And_Room_Data",
                        {{"CODE", code}, {"ROOMID", room}, {"RATEPLANID", plan}})
                      .value("DATA")
                      .toString(),
                  "1");
    }
    // The nightly prices a detail gives the room (agreement) or plan (ordinary).
    static QStringList nightsOf(const QJsonObject &detail, bool agreement, const QString &id)
    {
        QStringList prices;
        // Agreement nights lie in one flat list for all rooms and are picked by room id; ordinary
        // nights are nested inside their plan. Both keep the order of the answer, and the
        // guarantee test relies on the first entry being the first night.
        if (agreement) {
            for (const QJsonValue &night : detail.value("Sys_Hotel_Rooms_Sign_DaysList").toArray())
                if (night.toObject().value("HR_GUID").toString() == id)
                    prices << night.toObject().value("HR_AMOUNT").toString();
            return prices;
        }
        for (const QJsonValue &plan : detail.value("Hotel_Room_Plans").toArray())
            if (plan.toObject().value("RatePlanId").toString() == id)
                for (const QJsonValue &night : plan.toObject().value("oHotel_Room_Plan_PriceList").toArray())
                    prices << night.toObject().value("RatePlan_Price").toString();
        return prices;
    }
    static double sum(const QStringList &prices)
    {
        double total = 0;
        for (const QString &price : prices)
            total += price.toDouble();
        return total;
    }
};

struct RoadCase
{
    const char *name;
    bool agreement;
    // nightsId is the id nightsOf looks for: the room in the agreement rows, the plan in the
    // ordinary ones.
    const char *guid, *room, *plan, *nightsId, *roomName, *board;
};

class HotelRoadCases : public HotelRoad, public testing::WithParamInterface<RoadCase>
{};

} // namespace

TEST_P(HotelRoadCases, theFillInShowsTheStayAndTheRoomBooked)
{
    const RoadCase &c = GetParam();
    // Two searches are open at once with the same hotel chosen in both, so a stay stored per hotel
    // and not per code would show up as a mix.
    const QString code = search("2027-03-01", "2027-03-04");
    const QString other = search("2027-04-10", "2027-04-11");
    choose(code, c.guid, c.agreement);
    choose(other, c.guid, c.agreement);

    const QJsonObject rooms = detail(code, c.agreement);
    EXPECT_EQ(rooms.value("Hotel_In_Date").toString(), "2027-03-01");
    EXPECT_EQ(rooms.value("Hotel_Out_Date").toString(), "2027-03-04");
    EXPECT_EQ(rooms.value("Hotel_Date_Count").toString(), "3");
    const QStringList nights = nightsOf(rooms, c.agreement, c.nightsId);
    // From the 1st to the 4th are three nights; the day of departure is not one.
    ASSERT_EQ(nights.size(), 3);

    book(code, c.agreement, c.room, c.plan);
    const QJsonObject booked = fillIn(code, c.agreement);
    EXPECT_EQ(booked.value("SDate").toString(), "2027年03月01日");
    EXPECT_EQ(booked.value("EDate").toString(), "2027年03月04日");
    EXPECT_EQ(booked.value("Day_Count").toString(), "3");
    EXPECT_EQ(booked.value("Room_Name").toString(), c.roomName);
    EXPECT_EQ(booked.value("Hotel_ZC").toString(), c.board);
    // The total is checked against the nightly prices of the detail page, so no price is fixed in
    // the table, and the average is that sum divided by the three nights.
    EXPECT_DOUBLE_EQ(booked.value("Total_Fee").toString().toDouble(), sum(nights));
    EXPECT_DOUBLE_EQ(booked.value("AverageRate").toString().toDouble(), sum(nights) / 3);
    if (c.agreement) {
        const QJsonObject room = booked.value("Sys_Hotel_Rooms_Sign").toObject();
        EXPECT_EQ(room.value("HR_GUID").toString(), c.room);
        EXPECT_EQ(room.value("HR_NAME").toString(), c.roomName);
        // On the fill-in page HR_AMOUNT is the price of the whole stay, while the same key in the
        // detail's night list is one night.
        EXPECT_DOUBLE_EQ(room.value("HR_AMOUNT").toString().toDouble(), sum(nights));
    }

    // The list's new stay is the one booked from then on.
    hotel("Select_Hotel_InAndOutAndKey_Data",
          {{"CODE", code}, {"IN_DAY", "2027-03-02"}, {"OUT_DAY", "2027-03-03"}, {"Key_Content", ""}});
    const QJsonObject shorter = fillIn(code, c.agreement);
    EXPECT_EQ(shorter.value("SDate").toString(), "2027年03月02日");
    EXPECT_EQ(shorter.value("Day_Count").toString(), "1");
    // The stay changed but nothing was booked again, so the chosen room must have survived the
    // change of dates.
    EXPECT_EQ(shorter.value("Room_Name").toString(), c.roomName);

    // Another search keeps its own stay, and books nothing yet.
    const QJsonObject apart = fillIn(other, c.agreement);
    // This code saw neither the booking nor the new dates of the first one and still shows its
    // single April night.
    EXPECT_EQ(apart.value("SDate").toString(), "2027年04月10日");
    EXPECT_EQ(apart.value("EDate").toString(), "2027年04月11日");
    EXPECT_EQ(apart.value("Day_Count").toString(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HotelRoadCases,
    testing::Values(RoadCase{"ordinary", false, "HG0001", "R101", "RP1002", "RP1002", "高级大床房", "含双早"},
                    RoadCase{"ordinarySuite", false, "HG0011", "R103", "RP1006", "RP1006", "行政套房", "含双早"},
                    RoadCase{"agreement", true, "HG0003", "SR-G2", "2", "SR-G2", "标准双床房", "无早"},
                    RoadCase{"agreementRoomOne", true, "HG0008", "SR-G1", "1", "SR-G1", "商务大床房", "含早"}),
    rowName<RoadCase>);

TEST_F(HotelRoad, eachHotelsRoomsStartAtItsListPrice)
{
    const QString code = search("2027-03-05", "2027-03-07");
    for (const char *guid : {"HG0001", "HG0002", "HG0004", "HG0003", "HG0012"}) {
        SCOPED_TRACE(guid);
        // Chosen as ordinary at first because the kind is not known yet. The row's HO_TYPE tells
        // it, and an agreement hotel is then chosen a second time as such, before its detail is
        // read.
        const QJsonObject listed = choose(code, guid, false);
        const bool agreement = listed.value("HO_TYPE").toString() == "2";
        if (agreement)
            choose(code, guid, true);
        const QJsonObject rooms = detail(code, agreement);
        const double from = listed.value("HO_MIN_FEE").toString().toDouble();
        // 0 stands for "no offer seen yet", which works because offers cost more than nothing.
        // With no offers at all it stays 0 and misses the list price.
        double cheapest = 0;
        QSet<QString> priced;
        // An offer is a room in an agreement hotel and a rate plan in an ordinary one, so the
        // price and the room id sit under different keys.
        const QJsonArray offers = rooms.value(agreement ? "Sys_Hotel_Rooms_Sign" : "Hotel_Room_Plans").toArray();
        for (const QJsonValue &offer : offers) {
            const QJsonObject o = offer.toObject();
            const double fee = o.value(agreement ? "HR_AMOUNT" : "RatePlanFee").toString().toDouble();
            EXPECT_GE(fee, from);
            cheapest = cheapest == 0 ? fee : std::min(cheapest, fee);
            priced << o.value(agreement ? "HR_GUID" : "Room_ID").toString();
        }
        // No offer may be below the list price and one must meet it exactly, so the "from" price
        // in the list is one that can be booked.
        EXPECT_DOUBLE_EQ(cheapest, from);
        // Every room has a price; the first room opens at the hotel's own.
        if (!agreement) {
            for (const QJsonValue &room : rooms.value("Hotel_Rooms").toArray())
                EXPECT_TRUE(priced.contains(room.toObject().value("Room_ID").toString()));
            EXPECT_DOUBLE_EQ(offers.first().toObject().value("RatePlanFee").toString().toDouble(), from);
        }
    }
}

TEST_F(HotelRoad, theGuaranteeHoldsTheBookedFirstNightOfEachRoom)
{
    struct Case
    {
        // Shown only in the trace and never used as a test name, so spaces are fine here.
        const char *name;
        bool agreement;
        const char *guid, *room, *plan, *rooms, *arrival;
        bool asked;
    };
    // RP1003 asks for a guarantee at 19:00 while RP1001 does not at that hour, but does at 21:00
    // with two rooms. Of the two agreement hotels one asks at 18:00 and the other not even at
    // 23:00, so the hotel counts as well as the hour.
    const Case cases[] = {
        {"plan asks after 18:00", false, "HG0001", "R102", "RP1003", "1", "19:00", true},
        {"plan without terms at 19:00", false, "HG0001", "R101", "RP1001", "1", "19:00", false},
        {"late arrival, two rooms", false, "HG0001", "R101", "RP1001", "2", "21:00", true},
        {"three rooms", false, "HG0002", "R101", "RP1002", "3", "12:00", true},
        {"five-star agreement", true, "HG0003", "SR-G1", "1", "2", "18:00", true},
        {"four-star agreement", true, "HG0008", "SR-G1", "1", "1", "23:00", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new search for each case keeps its booking apart from the one before.
        const QString code = search("2027-03-05", "2027-03-07");
        choose(code, c.guid, c.agreement);
        const QStringList nights = nightsOf(detail(code, c.agreement), c.agreement, c.agreement ? c.room : c.plan);
        ASSERT_FALSE(nights.isEmpty());
        // Has to come before Right_DB, which is told only the code, the room count and the arrival
        // and must know the booked price from here.
        book(code, c.agreement, c.room, c.plan);
        const QJsonObject check = hotel("Right_DB", {{"CODE", code}, {"ROOM_COUNT", c.rooms}, {"E_TIME", c.arrival}});
        EXPECT_EQ(check.value("Is_DB").toString(), c.asked ? "1" : "0");
        // The stay has two nights but only the first is held, once for each room: two rooms give
        // twice the first night's price. When no guarantee is asked the fee is 0.
        const double fee = c.asked ? nights.first().toDouble() * QString(c.rooms).toInt() : 0;
        EXPECT_DOUBLE_EQ(check.value("DB_FEE").toString().toDouble(), fee);
        const QJsonObject page = fillIn(code, c.agreement);
        if (c.agreement) {
            EXPECT_EQ(page.value("IS_DB").toString(), c.asked ? "1" : "0");
            EXPECT_EQ(page.value("DB_Content").toString().isEmpty(), !c.asked);
            // The page states the price for one room, so it is not multiplied by the room count as
            // DB_FEE is.
            EXPECT_DOUBLE_EQ(page.value("DB_Price").toString().toDouble(), c.asked ? nights.first().toDouble() : 0);
        }
    }
}
