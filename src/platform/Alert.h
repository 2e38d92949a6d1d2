#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform {

// A non-modal alert or action sheet drawn over the key window. Pressing a
// button closes it first, then reports the button's index. Without a key
// window it stands alone as a screen-sized widget.
class Alert : public QWidget
{
    Q_OBJECT

public:
    using Callback = std::function<void(int buttonIndex)>;

    // The one alert of the screens: title, message, buttons (none means a
    // single "确定") and what a tap does. Called off the main thread, it is
    // shown on the main thread a little later, and null is returned.
    static Alert *show(const QString &title, const QString &message, const QStringList &buttons,
                       Callback onButton = {});
    // The cancel button, when given, comes after `buttons` and has the last index.
    static Alert *showSheet(const QString &title, const QStringList &buttons, const QString &cancelTitle,
                            Callback onButton = {});

    ~Alert() override;

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttons() const { return m_buttonTitles; }
    bool isSheet() const { return m_sheet; }
    int cancelIndex() const { return m_hasCancel ? int(m_buttonTitles.size()) - 1 : -1; }
    QPushButton *button(int index) const { return m_buttons.value(index); }

    // What a tap on button `index` does.
    void press(int index);

    // The button Return presses: an alert's last button, a sheet's cancel button; -1 for none.
    int defaultButtonIndex() const { return m_defaultIndex; }
    void setDefaultButtonIndex(int index) { m_defaultIndex = index; }

    // While alerts show, every key goes to the newest one: Return and Enter press its default
    // button, Escape a sheet's cancel button, and nothing reaches the page below.
    void handleKey(QKeyEvent *event);

    // Closes every alert showing, none of them reporting a button: what
    // they asked belongs to a session that has ended.
    static void dismissAll();

    // Test hooks. The observer sees every alert as it is shown.
    static void setObserver(std::function<void(Alert *)> observer);
    static QList<QPointer<Alert>> visible();
    static Alert *last();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Alert(QWidget *host, bool sheet, const QString &title, const QString &message, const QStringList &buttons,
          bool hasCancel, Callback onButton);
    static Alert *present(bool sheet, const QString &title, const QString &message, const QStringList &buttons,
                          bool hasCancel, Callback onButton);

    void build();
    QLabel *addLabel(const QString &text, const QString &name);
    void layout();
    void layoutAlert();
    void layoutSheet();
    void dismiss();

    bool m_sheet;
    QString m_title;
    QString m_message;
    QStringList m_buttonTitles;
    bool m_hasCancel;
    Callback m_onButton;
    bool m_closed = false;
    int m_defaultIndex = -1;

    QFrame *m_panel = nullptr;
    QFrame *m_cancelPanel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QList<QPushButton *> m_buttons;
    QList<QFrame *> m_lines; // one above each button of the main panel
};

} // namespace platform
