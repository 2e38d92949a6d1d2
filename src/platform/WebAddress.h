#pragma once

#include <QUrl>

namespace platform {

// Whether the app may open an address as a web page, or send to it: an
// https address, or plain http to this machine (its traffic never leaves
// it). Every other kind (files, scripts, data, resources, plain http
// elsewhere, an address that does not parse) is not.
bool isSafeWebAddress(const QUrl &url);

// Whether a web view may make a request: load a document, embed an image, a
// script or a frame, fetch for a script, follow a redirect. A web page's
// address may be asked for; so may the text of a page that the app shows
// itself (askedByTheApp), which the engine opens as a data: document. No page
// may ask for any other address, nor the app for another kind.
bool isSafeWebRequest(const QUrl &url, bool askedByTheApp);

} // namespace platform
