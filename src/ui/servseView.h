#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/TextView.h"
#include "platform/Window.h"

#include <QLabel>
#include <QPushButton>

// The rules pop-up: a long read-only text in a panel over the dark cover.
// The object itself is sizeless and draws nothing; the cover holds it, so
// it goes when the pop-up closes unless an opener has adopted it. Without a
// key window nothing shows, and closing deletes a pop-up nobody adopted.
class servseView : public QWidget
{
    Q_OBJECT

public:
    explicit servseView(QWidget *parent = nullptr);
    ~servseView() override;

    // A new pop-up, already on screen.
    static servseView *popView();

    // "\n退票规定:\n…\n\n更改规定:\n…\n\n签转条件:\n…"; an absent rule leaves its line empty.
    static QString rulesText(const QString &refund, const QString &change, const QString &endorsement);

    QString dataSource() const { return m_dataSource; }
    void setDataSource(const QString &text);

    // Closes the pop-up; safe to call again.
    void dissMiss();
    // The text can be read and scrolled, never edited.
    bool textViewShouldBeginEditing() const { return false; }

    QWidget *line_1() const { return m_line1; }
    QWidget *line_2() const { return m_line2; }
    platform::ImageView *icon_tuigaiqian() const { return m_icon; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    platform::TextView *dataTextView() const { return m_dataTextView; }
    platform::Cover *corver() const { return m_corver; }
    platform::Window *window() const { return m_window; }
    QWidget *popTableView() const { return m_popTableView; }
    QLabel *title_1() const { return m_title1; }

private:
    void buildPanel();
    void layout(int W, int H);

    QPointer<QWidget> m_line1;
    QPointer<QWidget> m_line2;
    QPointer<platform::ImageView> m_icon;
    QPointer<QPushButton> m_cancelBtn;
    QPointer<platform::TextView> m_dataTextView;
    QPointer<platform::Cover> m_corver;
    QObject *m_corverObject = nullptr;
    QPointer<platform::Window> m_window;
    QPointer<QWidget> m_popTableView;
    QPointer<QLabel> m_title1;
    QString m_dataSource;
};
