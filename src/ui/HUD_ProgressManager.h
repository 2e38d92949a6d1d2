#pragma once

#include "platform/Cover.h"

#include <QPointer>

// A second loading overlay: a moving picture one third of the screen width
// square on a light grey cover over the key window.
class HUD_ProgressManager
{
public:
    static HUD_ProgressManager &shareManager();

    // Shows the overlay once however often it is called; nothing without a
    // key window.
    void showLoadingHUD();
    // Safe when nothing is shown.
    void hidHud();
    bool isShown() const { return !m_cover.isNull(); }

    // The moving picture while the overlay shows, else null.
    QWidget *imageView() const { return m_imageView; }

private:
    HUD_ProgressManager() = default;

    QPointer<platform::Cover> m_cover;
    QPointer<QWidget> m_imageView;
};
