/*
 * Turns Chinese text into capital pinyin by combining a fixed table of place names with an ICU
 * transform. The transform is built once on a worker thread; the first conversion starts that work
 * if prepare() has not, and waits for the result. Full readings are put together from table names
 * and the stretches between them, while initials use the table only when the whole text is one of
 * its names. All threads share one transform and take turns with it under a mutex.
 */
#include "Pinyin.h"

#include <QHash>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <future>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Names whose common reading differs from the first reading of each character.
const QHash<QString, QString> &placeNames()
{
    // Built on the first call and only read afterwards, so threads can look names up without a
    // lock.
    static const QHash<QString, QString> names = {
        {QStringLiteral("长沙"), QStringLiteral("CHANGSHA")},
        {QStringLiteral("长春"), QStringLiteral("CHANGCHUN")},
        {QStringLiteral("长治"), QStringLiteral("CHANGZHI")},
        {QStringLiteral("长白山"), QStringLiteral("CHANGBAISHAN")},
        {QStringLiteral("长海"), QStringLiteral("CHANGHAI")},
        {QStringLiteral("长汀"), QStringLiteral("CHANGTING")},
        {QStringLiteral("长兴"), QStringLiteral("CHANGXING")},
        {QStringLiteral("长葛"), QStringLiteral("CHANGGE")},
        {QStringLiteral("长垣"), QStringLiteral("CHANGYUAN")},
        {QStringLiteral("长乐"), QStringLiteral("CHANGLE")},
        {QStringLiteral("长阳"), QStringLiteral("CHANGYANG")},
        {QStringLiteral("长岭"), QStringLiteral("CHANGLING")},
        {QStringLiteral("长寿"), QStringLiteral("CHANGSHOU")},
        {QStringLiteral("长泰"), QStringLiteral("CHANGTAI")},
        {QStringLiteral("长武"), QStringLiteral("CHANGWU")},
        {QStringLiteral("长丰"), QStringLiteral("CHANGFENG")},
        {QStringLiteral("厦门"), QStringLiteral("XIAMEN")},
        {QStringLiteral("成都"), QStringLiteral("CHENGDU")},
        {QStringLiteral("都江堰"), QStringLiteral("DUJIANGYAN")},
        {QStringLiteral("都匀"), QStringLiteral("DUYUN")},
        {QStringLiteral("都昌"), QStringLiteral("DUCHANG")},
        {QStringLiteral("重庆"), QStringLiteral("CHONGQING")},
        {QStringLiteral("蚌埠"), QStringLiteral("BENGBU")},
        {QStringLiteral("六安"), QStringLiteral("LUAN")},
        {QStringLiteral("六合"), QStringLiteral("LUHE")},
        {QStringLiteral("乐山"), QStringLiteral("LESHAN")},
        {QStringLiteral("乐清"), QStringLiteral("YUEQING")},
        {QStringLiteral("乐亭"), QStringLiteral("LAOTING")},
        {QStringLiteral("乐东"), QStringLiteral("LEDONG")},
        {QStringLiteral("乐平"), QStringLiteral("LEPING")},
        {QStringLiteral("乐昌"), QStringLiteral("LECHANG")},
        {QStringLiteral("单县"), QStringLiteral("SHANXIAN")},
        {QStringLiteral("铅山"), QStringLiteral("YANSHAN")},
        {QStringLiteral("洪洞"), QStringLiteral("HONGTONG")},
        {QStringLiteral("黄陂"), QStringLiteral("HUANGPI")},
        {QStringLiteral("番禺"), QStringLiteral("PANYU")},
        {QStringLiteral("丽水"), QStringLiteral("LISHUI")},
        {QStringLiteral("丽江"), QStringLiteral("LIJIANG")},
        {QStringLiteral("亳州"), QStringLiteral("BOZHOU")},
        {QStringLiteral("涡阳"), QStringLiteral("GUOYANG")},
        {QStringLiteral("蔚县"), QStringLiteral("YUXIAN")},
        {QStringLiteral("东阿"), QStringLiteral("DONGE")},
        {QStringLiteral("台州"), QStringLiteral("TAIZHOU")},
        {QStringLiteral("天台"), QStringLiteral("TIANTAI")},
        {QStringLiteral("尉氏"), QStringLiteral("YUSHI")},
        {QStringLiteral("东莞"), QStringLiteral("DONGGUAN")},
        {QStringLiteral("枞阳"), QStringLiteral("ZONGYANG")},
        {QStringLiteral("犍为"), QStringLiteral("QIANWEI")},
        {QStringLiteral("郫县"), QStringLiteral("PIXIAN")},
        {QStringLiteral("沈阳"), QStringLiteral("SHENYANG")},
        {QStringLiteral("朝阳"), QStringLiteral("CHAOYANG")},
        {QStringLiteral("曲阜"), QStringLiteral("QUFU")},
        {QStringLiteral("曲靖"), QStringLiteral("QUJING")},
        {QStringLiteral("西藏"), QStringLiteral("XIZANG")},
        {QStringLiteral("大理"), QStringLiteral("DALI")},
        {QStringLiteral("荥阳"), QStringLiteral("XINGYANG")},
        {QStringLiteral("莘县"), QStringLiteral("SHENXIAN")},
        {QStringLiteral("济南"), QStringLiteral("JINAN")},
        {QStringLiteral("济宁"), QStringLiteral("JINING")},
        {QStringLiteral("喀什"), QStringLiteral("KASHI")},
        {QStringLiteral("会理"), QStringLiteral("HUILI")},
        {QStringLiteral("兴化"), QStringLiteral("XINGHUA")},
        {QStringLiteral("调兵山"), QStringLiteral("DIAOBINGSHAN")},
        {QStringLiteral("句容"), QStringLiteral("JURONG")},
        {QStringLiteral("汤阴"), QStringLiteral("TANGYIN")},
        {QStringLiteral("那曲"), QStringLiteral("NAQU")},
        {QStringLiteral("茌平"), QStringLiteral("CHIPING")},
    };
    return names;
}

// Length in characters of the longest key in the table, such as 长白山. fromChinese tries nothing
// longer, so a longer key needs this raised or it will never match there.
constexpr int LongestName = 3;

std::unique_ptr<icu::Transliterator> makeTransform()
{
    UErrorCode status = U_ZERO_ERROR;
    // The steps run in order: 北京 becomes "běi jīng", then "bei jing", then "BEI JING". The blanks
    // between syllables are what firstLetters relies on.
    std::unique_ptr<icu::Transliterator> transform(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8("Han-Latin; Latin-ASCII; Any-Upper"), UTRANS_FORWARD, status));
    // A null transform is a valid outcome: transliterate then only puts the text in capitals.
    if (U_FAILURE(status))
        return nullptr;
    return transform;
}

// The state shared by every conversion: whether the build was started, its result, and the lock
// for using it.
struct Transform
{
    std::once_flag started;
    // Shared, because each conversion calls get() again and a plain future gives its value only
    // once.
    std::shared_future<std::shared_ptr<icu::Transliterator>> ready;
    // Held while the transform runs, not while waiting for it to be built.
    std::mutex use;
};

Transform &transform()
{
    static Transform t;
    return t;
}

// Runs the text through the transform, blocking until it is built. By default all blanks are
// removed, including those that were in the input; keepSyllables leaves them in for firstLetters.
QString transliterate(const QString &text, bool keepSyllables = false)
{
    // Must come before get(): until prepare() has run, the future has no state to wait on.
    Pinyin::prepare();
    auto &t = transform();
    const std::shared_ptr<icu::Transliterator> transliterator = t.ready.get();
    QString result;
    if (transliterator) {
        // The constructor copies the UTF-16 text, so the transform can edit the value in place
        // without touching the caller's string.
        icu::UnicodeString value(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        std::lock_guard lock(t.use);
        transliterator->transliterate(value);
        result = QString(reinterpret_cast<const QChar *>(value.getBuffer()), value.length());
    } else {
        result = text.toUpper();
    }
    if (!keepSyllables)
        result.remove(QLatin1Char(' '));
    result.remove(QLatin1Char('\''));
    return result;
}

// The first letter of each syllable (the transform parts them with blanks).
QString firstLetters(const QString &syllables)
{
    QString letters;
    // Skipping empty parts keeps at(0) valid where blanks run together or stand at an end. "BEI
    // JING" gives "BJ".
    for (const QString &syllable : syllables.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        letters += syllable.at(0);
    return letters;
}

} // namespace

void Pinyin::prepare()
{
    auto &t = transform();
    // Threads arriving together wait here until the future is assigned, though not until the
    // transform is built.
    std::call_once(t.started, [&t] {
        // The async policy forces a thread of its own; a deferred task would not start until the
        // first get().
        t.ready = std::async(std::launch::async, [] {
                      return std::shared_ptr<icu::Transliterator>(makeTransform());
                  }).share();
    });
}

QString Pinyin::initials(const QString &text)
{
    // A name of the table reads its first character as the table does (长沙
    // CS, not ZS); the rest of it, like any other text, as the transform does.
    const QString reading = placeNames().value(text);
    // For 长沙 the table gives "C" from CHANGSHA, and 沙 goes through the transform as "SHA" and adds
    // "S".
    if (!reading.isEmpty())
        return reading.left(1) + firstLetters(transliterate(text.mid(1), true));
    return firstLetters(transliterate(text, true));
}

// The lookup is exact: the text must be a single key, and anything longer or shorter gives an
// empty string.
QString Pinyin::placeNameReading(const QString &name)
{
    return placeNames().value(name);
}

// Scans from left to right, replacing table names and collecting everything else in run. For 去长沙,
// 去 matches nothing and goes into run; 长沙 then matches, so run is written as "QU" and the result
// is "QUCHANGSHA".
QString Pinyin::fromChinese(const QString &text)
{
    const auto &names = placeNames();
    QString result;
    QString run; // text between table names, read by the transform as a whole
    int i = 0;
    while (i < text.size()) {
        QString reading;
        int matched = 0;
        // The longest candidate is tried first, so a longer name wins over a shorter one starting
        // at the same place. It stops at two because no key is a single character, and the
        // remaining text caps the start.
        for (int length = std::min<int>(LongestName, int(text.size()) - i); length >= 2; --length) {
            const auto it = names.constFind(text.mid(i, length));
            if (it != names.constEnd()) {
                reading = it.value();
                matched = length;
                break;
            }
        }
        if (matched) {
            // The text before the name has to be written out first to keep the output in order.
            if (!run.isEmpty()) {
                result += transliterate(run);
                run.clear();
            }
            result += reading;
            i += matched;
        } else {
            // Characters are gathered rather than converted singly, so the transform sees
            // neighbouring ones together and both halves of a surrogate pair stay joined.
            run += text.at(i);
            ++i;
        }
    }
    // Text after the last table name has no later match to write it out.
    if (!run.isEmpty())
        result += transliterate(run);
    return result;
}

} // namespace platform
