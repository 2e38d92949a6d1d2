#pragma once

#include "Cover.h"

class QLabel;

namespace platform {

class ActivityIndicator;

// The activity overlay over the key window: a faint cover that holds back
// taps and a dark panel with a spinner and a short text. There is at most
// one; showing again replaces it, one hide removes it.
class ProgressOverlay : public Cover
{
    Q_OBJECT

public:
    // Black at alpha 0.1: fainter than a pop-up's cover.
    static QColor coverColor() { return QColor(0, 0, 0, 26); }

    // Nothing is shown, and null is returned, without a key window.
    static ProgressOverlay *show(const QString &detailText);
    static void hide(bool animated);
    static ProgressOverlay *current();

    QString detailText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Black at alpha 0.8.
    static QColor panelColor() { return QColor(0, 0, 0, 204); }
    ProgressOverlay(QWidget *host, const QString &detailText);
    void layoutPanel();
    void dismiss(bool animated);

    QWidget *m_panel = nullptr;
    ActivityIndicator *m_spinner = nullptr;
    QLabel *m_label = nullptr;
};

} // namespace platform
