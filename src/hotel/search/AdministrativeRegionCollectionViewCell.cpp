/*
 * Styles a plain push button as a flat grey tile; clicks come through the usual QPushButton
 * signal.
 */
#include "AdministrativeRegionCollectionViewCell.h"

#include "platform/Fonts.h"

AdministrativeRegionCollectionViewCell::AdministrativeRegionCollectionViewCell(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    setFont(platform::Fonts::system(14));
    setStyleSheet(QStringLiteral("QPushButton{background:#ebebeb;color:#333333;border:none;}"));
}
