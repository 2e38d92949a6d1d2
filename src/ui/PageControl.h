#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A row of page dots, centred, the current one in its own colour.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);

    QColor pageIndicatorTintColor = QColor(255, 255, 255, 128);
    QColor currentPageIndicatorTintColor = Qt::white;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_pages = 0;
    int m_current = 0;
};

} // namespace ui
