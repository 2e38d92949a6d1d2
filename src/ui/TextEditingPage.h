#pragma once

#include "platform/ViewController.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <functional>

namespace platform {
class TextView;
}

namespace ui {

// A pushed page with one text area whose text goes back to the page that
// pushed it each time editing ends. A placeholder stands in for an empty
// value: it is cleared when editing begins and handed back as "".
class TextEditingPage : public platform::ViewController
{
    Q_OBJECT

public:
    struct Style
    {
        QString title;
        QString placeholder;
        QString saveTitle = QStringLiteral("保存  ");
        int textTop = 10;
        qreal textHeightOfView = 0; // 0: 300 points high
        bool inScrollView = false;
        bool tapEndsEditing = true;
        bool returnEndsEditing = true;
        bool backEmptiesText = true;
    };

    ~TextEditingPage() override;

    platform::TextView *textView();

    QString theTextContent() const { return m_theTextContent; }
    void setTheTextContent(const QString &text);

    // The right button: leaves the page.
    void saveTextEditing();
    // The left button: leaves the page, emptying the text first when the page says so.
    void leftBarButtonItemPop();
    // Ends editing; a tap on the page does this where the page says so.
    void hideKeyBoard();

    bool textViewShouldBeginEditing();
    bool textViewShouldChangeText(int start, int length, const QString &replacement);
    void textViewDidEndEditing();
    bool isEditing() const { return m_editing; }

protected:
    using Callback = std::function<void(const QString &text)>;

    // The text goes to *callback, a member of the page itself; skipped when
    // unset. Without one, to textWritten.
    TextEditingPage(const Style &style, const Callback *callback, QObject *parent);
    // The text as editing ends, the placeholder given back empty.
    virtual void textWritten(const QString &text);

    QString placeholder() const { return m_style.placeholder; }
    void setPlaceholder(const QString &placeholder) { m_style.placeholder = placeholder; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    QScrollArea *scrollArea() const { return m_scrollView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTextView();
    void showStartText();
    void layout(int W, int H);
    void leave();

    Style m_style;
    const Callback *m_callback;
    bool m_editable = true;
    bool m_editing = false;
    bool m_keyboardRoom = false;
    QString m_theTextContent;
    QPointer<platform::TextView> m_textView;
    QPointer<QScrollArea> m_scrollView;
};

} // namespace ui
