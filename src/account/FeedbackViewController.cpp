/*
 * Takes a suggestion with an optional contact, sends both and reports the outcome. viewDidLoad
 * places the views by the frames from layout, sureBtnClick checks the text and sends it, and
 * replied reads the answer. m_sending is set before the request and cleared in replied, which
 * keeps a second tap from sending twice. The hint sits in the text view as ordinary text, so both
 * the edit hook and the check before sending compare against it.
 */
#include "FeedbackViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"

#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kTitle = QStringLiteral("温馨提示");
} // namespace

const QString FeedbackViewController::Hint = QStringLiteral("欢迎提出您的需求或者建议,我们的进步离不开您的反馈!");

FeedbackViewController::FeedbackViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

FeedbackViewController::Layout FeedbackViewController::layout(int W, int H, int captionWidth)
{
    Layout l;
    // On a 375 by 667 screen the box is 359 wide and (667 - 64) * 150 / 603 = 150 high.
    l.advice = QRectF(8, 5, W - 16, (H - 64) * 150.0 / 603).toRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a box from 5 with
    // height 150 ends at 155, and the gap of 5 puts the band at 160.
    const int band = l.advice.bottom() + 1 + 5;
    l.caption = QRect(8, band, captionWidth, 44);
    const int contactX = l.caption.right() + 1 + 10;
    // The field takes what the caption leaves, with 8 free on the right: a caption 56 wide on a
    // 375 screen gives contactX 74 and a width of 293.
    l.contact = QRect(contactX, band, W - (contactX + 8), 44);
    l.button = QRect(8, l.contact.bottom() + 1 + 30, W - 16, 44);
    return l;
}

void FeedbackViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("反馈意见"));
    const int W = platform::Screen::width();
    const QFont captionFont = platform::Fonts::system(14);
    const QString captionText = QStringLiteral("联系方式");
    // The caption is measured in the font its label gets below; another font there would make the
    // frame too narrow or too wide.
    const Layout frames =
        layout(W, platform::Screen::height(), QFontMetrics(captionFont).horizontalAdvance(captionText));

    adviceTextView = new platform::TextView(view());
    adviceTextView->setGeometry(frames.advice);
    adviceTextView->setEditable(true);
    adviceTextView->setText(Hint);
    adviceTextView->setStyleSheet(QStringLiteral("color: #6d6d6d; border-radius: 5px; background: white;"));
    adviceTextView->shouldChangeText = [this](int start, int length, const QString &text) {
        return textView(start, length, text);
    };

    auto *caption = new QLabel(captionText, view());
    caption->setFont(captionFont);
    caption->setGeometry(frames.caption);
    caption->setStyleSheet(QStringLiteral("color: #333333;"));

    contactWayTextField = new platform::TextField(view());
    contactWayTextField->setGeometry(frames.contact);
    contactWayTextField->setPlaceholderText(QStringLiteral("电话/邮箱"));
    contactWayTextField->setFont(platform::Fonts::named(QStringLiteral("Arial"), W * 14.0 / 375));
    contactWayTextField->setClearButtonEnabled(true);
    contactWayTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #333333; border: 1px solid rgb(199,199,199); border-radius: 5px; }"));

    sureBtn = new QPushButton(QStringLiteral("提交"), view());
    sureBtn->setGeometry(frames.button);
    sureBtn->setFont(platform::Fonts::system(14));
    sureBtn->setStyleSheet(QStringLiteral("background: #079ceb; color: white; border-radius: 5px;"));
    connect(sureBtn, &QPushButton::clicked, this, [this] { sureBtnClick(); });
}

bool FeedbackViewController::textView(int, int, const QString &)
{
    // Compares the whole text, so only an untouched hint is cleared; later edits find other text
    // and pass without a change.
    if (adviceTextView->text() == Hint)
        adviceTextView->setText(QString());
    return true;
}

QJsonObject FeedbackViewController::suggestion(const QString &content, const QString &contact)
{
    // The "@" decides which field the one contact text fills: "a@b" goes to LINK_EMAIL, "12345" to
    // LINK_PHONE, and an empty contact leaves both empty.
    const bool isEmail = contact.contains(u'@');
    return {{"LINK_EMAIL", isEmail ? contact : QString("")},
            {"LINK_PHONE", isEmail ? QString("") : contact},
            {"CONTENT", content},
            {"SYS", QStringLiteral("iOS - ") + platform::Settings::value(QStringLiteral("appName"))},
            {"PROJECT", ""},
            {"MODEL", ""},
            {"PAGE_NAME", ""},
            {"TITLE", ""}};
}

void FeedbackViewController::sureBtnClick()
{
    const QString content = adviceTextView->text();
    // The hint is longer than the minimum, so the length test alone would let it be sent. Spaces
    // count as well: four characters are refused, five pass.
    if (content == Hint || content.size() < MinimumLength) {
        platform::Alert::show(kTitle, QStringLiteral("反馈内容不少于5个字"), {});
        return;
    }
    if (m_sending)
        return;
    m_sending = true;
    account::sendSuggestion(suggestion(content, contactWayTextField->text()), this,
                            [this](const net::Reply &reply) { replied(reply); });
}

void FeedbackViewController::replied(const net::Reply &reply)
{
    // Cleared before the outcome is read, so that after a failure the same text can be sent again.
    m_sending = false;
    if (const net::Result<> read = account::readSuggestionSent(reply); !read.succeeded()) {
        platform::Alert::show(kTitle, read.message, {});
        return;
    }
    platform::Alert::show(kTitle, QStringLiteral("反馈成功,感谢您的建议!"), {QStringLiteral("确定")},
                          [self = QPointer(this)](int) {
                              // The alert's answer may come after the page is gone, when the
                              // QPointer is null, or while the page is in no navigation stack.
                              if (self && self->navigationController())
                                  self->navigationController()->popViewControllerAnimated(true);
                          });
}
