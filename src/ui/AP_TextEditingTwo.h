#pragma once

#include "TextEditingPage.h"

// Text entry, or read-only display when isEdg is false, under the title the
// pushing page gives; the text sits in a scroll area that makes room for
// the keyboard once editing is tried.
class AP_TextEditingTwo : public ui::TextEditingPage
{
    Q_OBJECT

public:
    explicit AP_TextEditingTwo(QObject *parent = nullptr);

    QScrollArea *scrollView()
    {
        view();
        return scrollArea();
    }

    // The placeholder shown for an empty value.
    QString contentText() const { return placeholder(); }
    void setContentText(const QString &text) { setPlaceholder(text); }

    bool isEdg() const { return editable(); }
    void setIsEdg(bool editable) { setEditable(editable); }

signals:
    void blockText(const QString &text);

protected:
    void textWritten(const QString &text) override { emit blockText(text); }
};
