/*
 * Checks two rules over web addresses with tables of rows: one for what counts as a web page, one
 * for what a web view's engine may send. Each row is parsed into a QUrl from UTF-8 and passed to
 * the function, and the answer is compared with the row's flag. The second rule also depends on
 * whether the app or a page made the request.
 */
#include "platform/WebAddress.h"

#include <gtest/gtest.h>

namespace {

// The field what becomes part of the test's name, so it must be unique in its table and hold
// letters, digits or underscores only.
struct AddressCase
{
    const char *what;
    const char *address;
    bool safe;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(WebAddresses, OnlyHttpsOrPlainHttpToThisMachineIsAWebPage)
{
    // Tolerant parsing mends small errors instead of rejecting them, so odd input such as
    // "%%%:::not an address" reaches the function in whatever form QUrl makes of it, and must be
    // turned down there.
    const QUrl url(QString::fromUtf8(GetParam().address), QUrl::TolerantMode);
    EXPECT_EQ(platform::isSafeWebAddress(url), GetParam().safe) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddresses,
    ::testing::Values(
        AddressCase{"Https", "https://pay.example.com/gateway?order=F1", true},
        AddressCase{"HttpsInCapitals", "HTTPS://PAY.EXAMPLE.COM/", true},
        AddressCase{"HttpOnLoopback", "http://127.0.0.1:8080/pay", true},
        AddressCase{"HttpOnAnotherLoopbackAddress", "http://127.8.9.10/pay", true},
        AddressCase{"HttpOnLocalhost", "http://localhost:9/pay", true},
        AddressCase{"HttpOnIpv6Loopback", "http://[::1]:9/pay", true},
        AddressCase{"HttpElsewhere", "http://pay.example.com/gateway", false},
        AddressCase{"HttpToAHostNamedLikeLoopback", "http://127.0.0.1.example.com/", false},
        AddressCase{"HttpThroughUserInfo", "http://127.0.0.1@pay.example.com/", false},
        AddressCase{"HttpToEveryAddress", "http://0.0.0.0:9/", false}, AddressCase{"File", "file:///etc/passwd", false},
        AddressCase{"Javascript", "javascript:alert(document.cookie)", false},
        AddressCase{"Data", "data:text/html,<script>alert(1)</script>", false},
        AddressCase{"Qrc", "qrc:/images/logo.png", false}, AddressCase{"Telephone", "tel:4008001234", false},
        AddressCase{"HttpsWithoutAHost", "https:///pay", false}, AddressCase{"Empty", "", false},
        AddressCase{"Garbage", "%%%:::not an address", false}, AddressCase{"APathAlone", "/pay?order=F1", false}),
    [](const ::testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.what); });

// Adds who asks to the address: askedByTheApp is true for a load the app starts, false for what a
// page embeds or fetches.
struct RequestCase
{
    const char *what;
    const char *address;
    bool askedByTheApp;
    bool sent;
};

class WebRequests : public ::testing::TestWithParam<RequestCase>
{};

// What a web view's engine may send: what a page embeds, fetches or is sent
// on to, and what the app itself loads.
TEST_P(WebRequests, OnlyWebPagesAndTheAppsOwnTextAreAskedFor)
{
    const QUrl url(QString::fromUtf8(GetParam().address), QUrl::TolerantMode);
    EXPECT_EQ(platform::isSafeWebRequest(url, GetParam().askedByTheApp), GetParam().sent) << GetParam().address;
}

// In these rows the flag makes a difference for data: addresses alone: the app may show its own
// text that way, a page may not open one. Plain http to another host, a file and a script address
// stay refused even when the app asks.
INSTANTIATE_TEST_SUITE_P(
    Requests, WebRequests,
    ::testing::Values(RequestCase{"AnImageOverHttps", "https://img.example.com/a.png", false, true},
                      RequestCase{"AFetchOnLoopback", "http://127.0.0.1:8080/api", false, true},
                      RequestCase{"AnImageInClearElsewhere", "http://img.example.com/a.png", false, false},
                      RequestCase{"AFetchToEveryAddress", "http://0.0.0.0:9/api", false, false},
                      RequestCase{"TheAppsOwnLoadInClearElsewhere", "http://help.example.com/", true, false},
                      RequestCase{"TheTextTheAppShows", "data:text/html;charset=UTF-8,%3Cp%3Ehi%3C%2Fp%3E", true, true},
                      RequestCase{"ADataDocumentOfAPage", "data:text/html,<script>alert(1)</script>", false, false},
                      RequestCase{"AFileOfAPage", "file:///etc/passwd", false, false},
                      RequestCase{"AFileTheAppLoads", "file:///tmp/help.htm", true, false},
                      RequestCase{"AResourceOfTheApp", "qrc:/images/logo.png", false, false},
                      RequestCase{"AScriptAddress", "javascript:alert(1)", true, false},
                      RequestCase{"APlainWebSocketElsewhere", "ws://chat.example.com/", false, false}),
    [](const ::testing::TestParamInfo<RequestCase> &info) { return std::string(info.param.what); });

} // namespace
