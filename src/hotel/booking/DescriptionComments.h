#pragma once

#include "ui/NoNavViewController.h"

#include <QStringList>

class QLabel;

// A room type's description and remarks: [Room_Name, Description, Comments].
class DescriptionComments : public NoNavViewController
{
    Q_OBJECT
public:
    explicit DescriptionComments(QObject *parent = nullptr);

    QStringList contentArray;
    QLabel *description = nullptr;
    QLabel *comments = nullptr;

    // Texts taller than this are cut to it.
    static constexpr int MaxTextHeight = 60;

protected:
    void viewDidLoad() override;
};
