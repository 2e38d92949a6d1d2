#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class AP_MZSiftTableView;
class QWidget;

// A flight list's filter panel: made over the list the first time it opens,
// opened on the time bands, the cabins and the airlines the service lists
// for the search. What the panel tells goes to the list as signals: its
// confirm, which the list may rewrite (what it keeps of each column), and
// its reset and undone choice, which come as the panel's notifications.
class FlightListFilter : public QObject
{
    Q_OBJECT

public:
    explicit FlightListFilter(QWidget *over, QObject *parent = nullptr);

    // None until first opened.
    AP_MZSiftTableView *panel() const { return m_panel; }

    // Slides the panel in, the cabin and airline the search form named
    // ticked, and asks for the airlines of searchCode's leg.
    void open(const std::optional<QString> &presetCabin, const std::optional<QString> &presetAirline,
              const QString &searchCode, const QString &leg);
    // The time bands' titles again, for a list shown again.
    void retitleTimeBands();
    // Slides it below a W × H screen, for a list gone from sight.
    void slideAway(int W, int H);
    void raise();

signals:
    void selectFinish(QStringList &dates, QStringList &places, QStringList &companies, int btnNum);
    // The panel's choice was undone.
    void dismissView();
    // The panel's choice was emptied.
    void removeAllObjects();

private:
    void make();

    QWidget *m_over;
    QPointer<AP_MZSiftTableView> m_panel;
};
