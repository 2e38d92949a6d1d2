/*
 * Declares a table cell that adds one label to the platform cell and places it at each layout
 * pass.
 */
#pragma once

#include "platform/TableViewCell.h"

#include <QPointer>

class QLabel;

// A row with a right-aligned telephone hint.
class AP_ContactTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_ContactTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QPointer<QLabel> tel;

protected:
    void layoutSubviews() override;
};
