/*
 * Keeps at most one loading cover up, through one shared manager whose cover pointer tells whether
 * it is showing.
 */
#include "HUD_ProgressManager.h"

#include "platform/ActivityIndicator.h"
#include "platform/Cover.h"
#include "platform/Screen.h"

HUD_ProgressManager &HUD_ProgressManager::shareManager()
{
    static HUD_ProgressManager manager;
    return manager;
}

void HUD_ProgressManager::showLoadingHUD()
{
    // The pointer turns null by itself when the cover is destroyed elsewhere, so the overlay can
    // then be shown again.
    if (m_cover)
        return;
    m_cover = platform::Cover::show(QColor(128, 128, 128, 77));
    if (!m_cover)
        return;
    auto *picture = new platform::ActivityIndicator;
    picture->setColor(Qt::darkGray);
    picture->startAnimating();
    const int side = platform::Screen::width() / 3;
    m_cover->addCentered(picture, QSize(side, side));
    m_imageView = picture;
}

void HUD_ProgressManager::hidHud()
{
    if (m_cover)
        m_cover->remove();
    // isShown() is false from here on, whenever the cover itself is deleted.
    m_cover.clear();
    m_imageView.clear();
}
