#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace platform {

// A text area. Editable, it asks its owner through the should* functions and
// tells the rest of editing by signals, as the text field does; read-only
// with data detection on, the phone numbers and links in its text are shown
// as links, and a tap dials the number or opens the link.
class TextView : public QTextBrowser
{
    Q_OBJECT

public:
    enum DataDetector { PhoneNumbers = 0x1, Links = 0x2, All = PhoneNumbers | Links };
    Q_DECLARE_FLAGS(DataDetectors, DataDetector)

    explicit TextView(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

    bool isEditable() const { return !isReadOnly(); }
    void setEditable(bool editable);

    DataDetectors dataDetectors() const { return m_detectors; }
    void setDataDetectors(DataDetectors detectors);

    // What a tap on a detected number or link does: "tel:" goes to the
    // Dialler, anything else to the link opener.
    static void activate(const QUrl &url);
    // Tests replace how links leave the app; empty restores the desktop's.
    static void setLinkOpener(std::function<void(const QUrl &)> opener);

    std::function<bool()> shouldBeginEditing;
    // The characters in range (start, length) are about to become replacement.
    std::function<bool(int start, int length, const QString &replacement)> shouldChangeText;

signals:
    void didBeginEditing();
    void didChange(const QString &text);
    void didEndEditing();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void render();
    QString detectedHtml() const;
    bool allowsChange(const QString &replacement, int deleteStep = 0) const;

    QString m_text;
    DataDetectors m_detectors;
    bool m_rendering = false;
};

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::TextView::DataDetectors)
