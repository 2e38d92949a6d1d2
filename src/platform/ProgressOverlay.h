#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace platform {

class ActivityIndicator;

// The activity overlay over the key window: a faint cover that holds back
// taps and a dark panel with a spinner and a short text. There is at most
// one; showing again replaces it, one hide removes it.
class ProgressOverlay : public QWidget
{
    Q_OBJECT

public:
    // Nothing is shown, and null is returned, without a key window.
    static ProgressOverlay *show(const QString &detailText);
    static void hide(bool animated);
    static ProgressOverlay *current();

    QString detailText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ProgressOverlay(QWidget *host, const QString &detailText);
    void layout();
    void dismiss(bool animated);

    QWidget *m_panel;
    ActivityIndicator *m_spinner;
    QLabel *m_label;
};

} // namespace platform
