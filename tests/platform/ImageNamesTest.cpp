/*
 * Scans the .cpp and .h files of the source tree for string literals that serve as image names,
 * and fails when Images does not contain one. Names are picked out of each line by regular
 * expressions and paired with their place, so a failure tells where each missing name is used.
 * Sample lines run through the same line scan, which pins down what the patterns take and leave.
 */
#include "platform/Images.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

using platform::Images;

namespace {

// Where a source line names an image: a call that takes one, or a row table's image key.
const QRegularExpression ImageCall(
    QLatin1String("(Images::(named|icon|contains)|setImageNamed|withImage|"
                  "setButtonImage|imageButton|createImageViewFrame|setImageName)\\s*\\("));
// Group 3 holds the name; groups 1 and 2 are the key and an optional wrapper.
const QRegularExpression ImageKey(
    QLatin1String("\"(img|headImg|image|imageName)\"\\s*\\)?\\s*,\\s*(QStringLiteral\\()?\"([^\"\\\\]*)\""));
const QRegularExpression Literal(QLatin1String("\"([^\"\\\\]*)\""));
// A key read back from a row or a value compared: no image name.
const QRegularExpression ReadOrCompared(QLatin1String("(value\\(|==\\s*|!=\\s*)(QStringLiteral\\()?$"));
// The house prefixes of image names.
const QRegularExpression ImagePrefix(QLatin1String("^(ico|icon)[_-]"));

QStringList namesOn(const QString &line)
{
    QStringList names;
    const QString trimmed = line.trimmed();
    // Only whole comment lines are skipped: a comment after code on the same line is still
    // scanned.
    if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1Char('*')))
        return names; // a comment names keys, not images
    const bool call = ImageCall.match(line).hasMatch();
    for (auto it = Literal.globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        const QString text = match.captured(1);
        // A text with a percent sign is a pattern filled in at run time, such as "bomb%1", so it
        // can't be looked up as it stands.
        if (text.isEmpty() || text.contains(QLatin1Char('%')))
            continue;
        // A prefixed name counts on any line, another only beside an image call. In `on ==
        // QStringLiteral("1")` the text before the literal ends in `== QStringLiteral(`, so "1" is
        // dropped.
        if (ImagePrefix.match(text).hasMatch()
            || (call && !ReadOrCompared.match(line.left(match.capturedStart())).hasMatch()))
            names << text;
    }
    for (auto it = ImageKey.globalMatch(line); it.hasNext();)
        names << it.next().captured(3);
    // In {"img", "icon_agreement"} both loops find the name, one by its prefix and one by its key.
    names.removeDuplicates();
    return names;
}

struct Use
{
    QString name;
    QString where;
};

QList<Use> imageNamesUsedInSources()
{
    QList<Use> uses;
    QDirIterator files(QStringLiteral(SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            const QString where =
                path.mid(QStringLiteral(SOURCE_DIR).size() + 1) + QLatin1Char(':') + QString::number(number);
            // A name used in several places is kept once for each, so every place is reported.
            for (const QString &name : namesOn(line))
                uses.append({name, where});
        }
    }
    return uses;
}

TEST(ImageNames, EveryImageTheSourcesNameIsDrawn)
{
    const QList<Use> uses = imageNamesUsedInSources();
    // An empty list would leave nothing missing, and the test would pass without checking
    // anything.
    ASSERT_GT(uses.size(), 100) << "the scan found the sources";
    QStringList missing;
    for (const Use &use : uses) {
        if (!Images::contains(use.name))
            missing << QStringLiteral("\"%1\" (%2)").arg(use.name, use.where);
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(QLatin1Char('\n')));
}

// The scan itself: what it must take as an image name and what it must leave.
struct ScanCase
{
    const char *line;
    QStringList names;
};

class ImageNameScan : public ::testing::TestWithParam<ScanCase>
{};

TEST_P(ImageNameScan, FindsTheNames)
{
    EXPECT_EQ(namesOn(QString::fromUtf8(GetParam().line)), GetParam().names);
}

// The space ending "nopassenger " belongs to the name and must survive the scan.
INSTANTIATE_TEST_SUITE_P(
    Lines, ImageNameScan,
    ::testing::Values(
        ScanCase{R"(view->setImageNamed(QStringLiteral("nopassenger "));)", {"nopassenger "}},
        ScanCase{R"(b->setImageNamed(on == QStringLiteral("1") ? QStringLiteral("remember") : QStringLiteral("x"));)",
                 {"remember", "x"}},
        ScanCase{R"(cell->setPixmap(platform::Images::named(entry.value("img").toString()));)", {}},
        ScanCase{R"({{"title", "籍贯"}, {"img", "icon_agreement"}, {"placeholder", "可不填"}},)", {"icon_agreement"}},
        ScanCase{R"(rows.append(row(5, "国籍", "ico_user_guoji", dictText("HP_USER_COUNTRY")));)", {"ico_user_guoji"}},
        ScanCase{R"(label->setText(QStringLiteral("新增常用旅客"));)", {}},
        ScanCase{R"(    // "title", "img", "placeholder", "detailText" of the rows.)", {}},
        ScanCase{R"(mark->setImage(platform::Images::named(QStringLiteral("KWBadgeButton.bundle/bomb%1").arg(i)));)",
                 {}}));

} // namespace
