#pragma once

#include "net/Reply.h"
#include "platform/TextField.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QRect>
#include <QString>

class QPushButton;

// The one-field editors of the personal data: the field starts with the
// value the service keeps, and the confirm button saves it. Only a save the
// service took closes the page; otherwise the page says why and keeps the input.
class UserFieldEditorViewController : public NoNavViewController
{
    Q_OBJECT
public:
    QPointer<QWidget> backView;
    QPointer<platform::TextField> textField;
    QPointer<QPushButton> sureBtn;

    // The user the save is for, read from the session store when the page loads.
    QString userId;

protected:
    struct Variant
    {
        QString title;
        QString key;                 // the field of "Sys_User" the page edits
        bool screenUnits = false;    // vertical sizes in H/667, else (H−64)/603
        bool widthScaledTop = false; // the panel's top is W·10/375
        qreal lineHeight = 0.6;
    };
    UserFieldEditorViewController(Variant variant, QObject *parent);

    void viewDidLoad() override;

    // Fills the field from "Get_User", unless the user typed first.
    void readData();
    void buildField();
    void saveField();

private:
    struct Layout
    {
        QRect panel, field, line, button;
    };
    static Layout layout(int W, int H, const Variant &variant);

    void saved(const net::Reply &reply);

    Variant m_variant;
    bool m_saving = false;
};
