#pragma once

namespace account {

// The end of a signed-in session, on every road out of it (注销用户, the
// lost sign-in, a changed password): nothing of it reaches the next
// sign-in. The service's cookies are emptied, from the one manager the app
// talks to it on and from the pictures', and the web pages' cookies and
// visited links from the web engine, if a page has loaded it; the requests
// still under way are given up, so no reply of theirs is acted on; the
// reminders still to come are withdrawn and the badge cleared; the alerts
// still showing close. What is kept on the device stays ("UserID.sql",
// "UserNumber.sql", the remembered login, the search preferences).
void endSession();

} // namespace account
