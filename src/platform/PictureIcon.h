#pragma once

#include <QIcon>
#include <QPixmap>

#include <functional>

namespace platform {

// The icon of a picture (`own`, as it was drawn at its own size), shown at the
// size and pixel ratio asked for: `draw` draws it into so many device pixels
// at so many a point, or gives null, and the picture is scaled.
using PictureDrawing = std::function<QPixmap(const QSize &pixels, qreal ratio)>;
QIcon pictureIcon(const QPixmap &own, PictureDrawing draw);

} // namespace platform
