#pragma once

#include <QPushButton>

// A district tile of the keyword page: the name centred on grey.
class AdministrativeRegionCollectionViewCell : public QPushButton
{
    Q_OBJECT
public:
    explicit AdministrativeRegionCollectionViewCell(const QString &title, QWidget *parent = nullptr);
};
