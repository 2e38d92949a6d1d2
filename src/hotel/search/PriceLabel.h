#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

namespace hotel {

// A hotel row's lowest price, "¥474起": the yuan sign and "起" small, the
// digits large, drawn from one text layout. A rich-text label drew the same
// from a text document parsed from markup, for every row made.
class PriceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PriceLabel(QWidget *parent = nullptr);

    // The whole part of the price; the label's text becomes "¥<digits>起".
    void setDigits(const QString &digits);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();

    QString m_digits;
    QTextLayout m_layout;
    QList<std::pair<QGlyphRun, QColor>> m_runs;
    bool m_laidOut = false;
    int m_laidOutWidth = 0;
};

} // namespace hotel
