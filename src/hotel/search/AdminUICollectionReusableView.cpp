/*
 * Offers one wide button that hides itself when tapped and then tells its owner through
 * adminBlock. The button comes from a static factory that other parts of the page can use too, and
 * resizeEvent() places both the button and its mark.
 */
#include "AdminUICollectionReusableView.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

AdminUICollectionReusableView::AdminUICollectionReusableView(QWidget *parent)
    : QWidget(parent)
{
    btn = footerButton(QStringLiteral("————— 更多城区 —————"), 12003, true, this);
    connect(btn, &QPushButton::clicked, this, [this] {
        // Hidden before the block runs, so the owner already finds the footer without its button.
        btn->hide();
        if (adminBlock)
            adminBlock();
    });
}

// The caller places the button and connects its click; the parent owns it. The tag is stored as a
// dynamic property.
ui::Button *AdminUICollectionReusableView::footerButton(const QString &title, int tag, bool more, QWidget *parent)
{
    auto *button = new ui::Button(parent);
    button->setProperty("tag", tag);
    button->setTitle(title);
    button->setFont(platform::Fonts::system(14));
    button->setTitleColor(ui::colorWithHexString(QStringLiteral("#a4a4a4")));
    button->setStyleSheet(QStringLiteral("QPushButton{background:white;border:none;}"));
    if (more) {
        auto *image = new platform::ImageView(button);
        image->setObjectName(QStringLiteral("more"));
        image->setImageNamed(QStringLiteral("icon_more"));
        // Lets a tap on the mark reach the button underneath.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return button;
}

void AdminUICollectionReusableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Starts 8 down and is 44 high, so the footer needs a height of 52 to show it whole. At a
    // width of 320 the mark sits at 155, 34.
    btn->setGeometry(0, 8, width(), 44);
    // The mark centred on the button's bottom edge, as the button takes its width.
    if (auto *more = btn->findChild<QWidget *>(QStringLiteral("more")))
        more->setGeometry(btn->width() / 2 - 5, btn->height() - 10, 10, 10);
}
