#include "PictureIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace platform {

namespace {

// Qt scales an icon made of a pixmap down but never up, so a picture shown
// larger than it is drawn stood small in its place (the side menu's profile
// picture at 414 points). At its own size it is the named picture itself,
// so what reads a picture's name reads it by its icon.
class PictureIconEngine final : public QIconEngine
{
public:
    PictureIconEngine(const QPixmap &own, PictureDrawing draw)
        : m_own(own)
        , m_draw(std::move(draw))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap shown = drawn(rect.size() * ratio, ratio, mode);
        const QSize size = shown.deviceIndependentSize().toSize();
        const QPoint corner = rect.topLeft() + QPoint(rect.width() - size.width(), rect.height() - size.height()) / 2;
        painter->drawPixmap(QRect(corner, size), shown);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return ownSize().scaled(size, Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return drawn(size, 1.0, mode); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {ownSize()}; }
    QString key() const override { return QStringLiteral("platform::pictureIcon"); }
    QIconEngine *clone() const override { return new PictureIconEngine(m_own, m_draw); }
    bool isNull() override { return m_own.isNull(); }
    void virtual_hook(int id, void *data) override
    {
        if (id == ScaledPixmapHook) { // Qt's call for a ratio above one, in device pixels
            auto *asked = static_cast<ScaledPixmapArgument *>(data);
            asked->pixmap = drawn(asked->size, asked->scale, asked->mode);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QSize ownSize() const { return m_own.deviceIndependentSize().toSize(); }

    // Fitted into `pixels` device pixels as its shape keeps, and as the
    // style shows a disabled or selected icon.
    QPixmap drawn(const QSize &pixels, qreal ratio, QIcon::Mode mode) const
    {
        QPixmap shown = fitted(pixels, ratio);
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (app && !shown.isNull() && (mode == QIcon::Disabled || mode == QIcon::Selected)) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            shown = app->style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }

    QPixmap fitted(const QSize &pixels, qreal ratio) const
    {
        const QSize size = m_own.size().scaled(pixels, Qt::KeepAspectRatio);
        if (m_own.isNull() || size.isEmpty() || size == m_own.size())
            return m_own;
        if (QPixmap drawn = m_draw ? m_draw(size, ratio) : QPixmap(); !drawn.isNull())
            return drawn;
        // No file of its own to draw from (a placeholder): scaled.
        QPixmap scaled = m_own.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    }

    QPixmap m_own;
    PictureDrawing m_draw;
};

} // namespace

QIcon pictureIcon(const QPixmap &own, PictureDrawing draw)
{
    return QIcon(new PictureIconEngine(own, std::move(draw)));
}

} // namespace platform
