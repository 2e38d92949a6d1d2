#pragma once

#include "AccessibleChoice.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace platform {

// The app's named images (drawn as SVG and kept in the resources) and
// images downloaded from the service, cached on disk under the data folder.
class Images
{
public:
    // The image at its drawn size and the screen's pixel ratio; an unknown
    // name gives a neutral placeholder, an empty name no image. Kept for the
    // run, but for a large picture, which is drawn at each call.
    static QPixmap named(const QString &name);
    // Whether the named picture is a page's background (a whole screen, 1 MB
    // at one pixel a point), which a view filling with it draws at its size.
    static bool isLarge(const QString &name);
    // A large picture stretched to fill `size` points, drawn at that size
    // from its file: no picture of its own size first, nor a scaling of it
    // (together some 4M instructions of a page's first opening). Drawn at
    // each call and kept by the caller (a view keeps the one for its size);
    // null for any other picture.
    static QPixmap filling(const QString &name, const QSize &size);
    // The named picture as an icon, drawn at the size and ratio it is shown.
    static QIcon icon(const QString &name);
    static bool contains(const QString &name);

    // The name a named image was loaded by; empty for any other pixmap.
    static QString nameOf(const QPixmap &pixmap);
    // How often each named image was asked for in this process: what the
    // hand-kept lists of pictures drawn ahead are held to.
    static QHash<QString, qsizetype> timesAsked();
    // What a screen reader says for the image: its title (what the control
    // showing it does), else the words drawn in it; empty for a bare picture.
    static QString spokenText(const QString &name);
    // The state an image drawn as a choice mark shows: its file says so on
    // its root, role "radio" or "checkbox" with aria-checked. None for any
    // other image.
    static std::optional<Accessibility::Choice> choiceShown(const QString &name);

    // Fetches url (served from memory or the disk cache when they hold it)
    // and calls back on the main thread with the image, or a null pixmap on
    // failure, for anything but a JPEG, PNG, GIF or WebP, or after 30 s
    // without a byte. Only an address isSafeWebAddress
    // allows is fetched, and a redirect is followed only to one: any other
    // gives a null pixmap, with nothing read or kept. Callers asking for an
    // address already being fetched share its request. Dropped when context
    // is gone.
    static void download(const QUrl &url, QObject *context, std::function<void(const QPixmap &)> callback);

    // The image of url when a download already brought it into memory; null otherwise.
    static QPixmap cached(const QUrl &url);
    // Puts an image in memory as if a download had brought it (warm-up,
    // tests); not for an address a download would not fetch.
    static void keepInMemory(const QUrl &url, const QPixmap &pixmap);

    // Empties the downloads' cookie jar (their address is often the
    // service's), so that a cookie of one session reaches no other.
    static void forgetCookies();

    // The longest a download may stay silent: 30 s, as a request of the
    // service, the whole download at most twice it; tests shorten it.
    static void setSilenceLimit(int ms);

    // Forgets the cache objects so the next download follows the current
    // data folder, and sets the silence limit back.
    static void resetCache();
};

} // namespace platform
