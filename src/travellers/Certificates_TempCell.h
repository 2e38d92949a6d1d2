#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One document of the documents pop-up.
class Certificates_TempCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit Certificates_TempCell(QWidget *parent = nullptr);

    QLabel *leftLabelTitle = nullptr;
};
