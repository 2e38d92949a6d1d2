#include "support/Probe.h"

#include <gtest/gtest.h>

namespace {

// The real web view, offscreen, on a loopback help page whose image, fetch()
// and new Image() point outside the web-page rule, one through a redirect:
// none of them reaches the address, whichever way the page is shown and
// whatever its view allows, while the page's own image is drawn. Saved in a
// file, the page does not open even in a view open to every kind of address.
// The next session's pages are held to the rule as the first's.
TEST(HelpPageRequestsEngineTest, aPageRequestsNothingOutsideTheWebPageRule)
{
    const QList<QStringList> modes{{"--text"},
                                   {"--address"},
                                   {"--address", "--any-view"},
                                   {"--file"},
                                   {"--address", "--next-session"},
                                   {"--file", "--next-session"}};
    for (const QStringList &mode : modes) {
        const auto [code, log] = testing_support::runProbe(QStringLiteral(HELP_PAGE_REQUESTS_PROBE_PATH), mode);
        EXPECT_EQ(code, 0) << mode.join(' ').toStdString() << "\n" << log.toStdString();
    }
}

} // namespace
