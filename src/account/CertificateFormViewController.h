#pragma once

#include "CertificateCellModel.h"

#include "ui/DocumentTypes.h"
#include "ui/RecordFormViewController.h"

#include <QStringList>

// What the add and edit forms of an own identity document share: the four
// rows, the document rules and the record they make.
class CertificateFormViewController : public RecordFormViewController<CertificateCellModel>
{
    Q_OBJECT
public:
    static constexpr int NameTag = 20;
    static constexpr int NumberTag = 21;
    static constexpr int IdentityCardLength = ui::IdentityCardLength;

    // The nine types, in the chooser's order.
    static const QStringList &types();
    // The texts of the four rows for a document.
    static QStringList textsOf(const CertificateCellModel &record);

    // Only the number takes letters and digits alone: names are written in any script.
    bool textField(QLineEdit *field, int start, int length, const QString &string) override;

    CertificateCellModel formRecord() const override;

protected:
    struct Messages
    {
        QString empty;
        QString identityCard;
    };
    CertificateFormViewController(const QString &title, const QColor &stroke, Messages messages, QObject *parent);

    QString invalidInput() const override;

private:
    Messages m_messages;
};
