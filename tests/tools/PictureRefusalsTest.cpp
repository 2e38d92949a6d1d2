/*
 * Checks that pictures which cannot be outlined faithfully are refused with an exact message,
 * first through tools::outlined and then through the command-line tool. The Refusals table drives
 * the first part, and its first row serves the tool test again, so both must word the refusal
 * alike. The tool tests write pictures to a temporary folder, run the program as a separate
 * process, and compare its exit code, its error lines and the files it leaves.
 */
#include "PictureOutlines.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Face = QStringLiteral("Noto Sans CJK SC");

QByteArray picture(const char *inside)
{
    return QByteArray(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="20" viewBox="0 0 60 20">)svg")
        + inside + "</svg>";
}

// What the outlines cannot keep refuses the picture, naming the element.
struct Refused
{
    const char *name;
    const char *inside;
    const char *refusal;
};

// The expected texts are compared whole, so a reworded message has to be changed here too. The
// element named is the one that cannot be kept: <textPath> for a foreign child, but <text> when
// the font-size stands on a <g> around it. In aCharacterTheFaceLacks the "¥" passes and only "ب"
// is reported, with its code point.
const Refused Refusals[] = {
    {"anAttribute", R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12" rotate="30">单程</text>)",
     R"(line 1, <text>: attribute "rotate" is not handled)"},
    {"aStyleDeclaration",
     R"(<text x="2" y="16" style="font-family:'Noto Sans CJK SC';font-size:12px;text-decoration:underline">返程</text>)",
     R"(line 1, <text>: style "text-decoration:underline" is not handled)"},
    {"aDeclarationThatChangesTheWords",
     R"(<text x="2" y="16" style="font-family:'Noto Sans CJK SC';font-size:12px;font-style:italic">去程</text>)",
     R"(line 1, <text>: font-style "italic" is not handled (normal))"},
    {"aWeightTheFaceIsNotOutlinedAt",
     R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12" font-weight="300">往返</text>)",
     R"(line 1, <text>: font-weight "300" is not handled (normal, bold, 400 or 700))"},
    {"aSizeInEms", R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="1em">往返</text>)",
     R"(line 1, <text>: font-size "1em" is not handled (a number of pixels))"},
    {"aPlaceForEachCharacter", R"(<text x="2 14" y="16" font-family="Noto Sans CJK SC" font-size="12">往返</text>)",
     R"(line 1, <text>: x "2 14" is not handled (one number))"},
    {"anotherFace", R"(<text x="2" y="16" font-family="sans-serif" font-size="12">WiFi</text>)",
     R"(line 1, <text>: font-family "sans-serif" is not the face the words are outlined in ("Noto Sans CJK SC"))"},
    {"noFace", R"(<text x="2" y="16" font-size="12">P</text>)",
     R"(line 1, <text>: names no font-family (the words are outlined in "Noto Sans CJK SC"))"},
    {"noSize", R"(<text x="2" y="16" font-family="Noto Sans CJK SC">P</text>)",
     R"(line 1, <text>: names no font-size)"},
    {"aCharacterTheFaceLacks", R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12">¥ب</text>)",
     R"(line 1, <text>: "ب" (U+0628) is not in "Noto Sans CJK SC")"},
    {"aChildOtherThanALine",
     R"(<path id="p" d="M0 10 L60 10"/><text font-family="Noto Sans CJK SC" font-size="12"><textPath href="#p">露泳</textPath></text>)",
     R"(line 1, <textPath> in <text> is not handled)"},
    {"aLineInALine",
     R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12"><tspan>露<tspan>泳</tspan></tspan></text>)",
     R"(line 1, <tspan> in <tspan> is not handled)"},
    {"aLineOnALineOfItsOwn",
     "<text x=\"2\" y=\"16\" font-family=\"Noto Sans CJK SC\" font-size=\"12\">\n"
     "<tspan x=\"2\" dy=\"0\" rotate=\"5\">露泳</tspan></text>",
     R"(line 2, <tspan> in <text>: attribute "rotate" is not handled)"},
    {"wordsSetAroundTheText",
     R"(<g style="font-size:12px"><text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12">单程</text></g>)",
     R"(line 1, <text>: font-size set on an element around it is not handled)"},
};

void PrintTo(const Refused &refused, std::ostream *out)
{
    *out << refused.name;
}

class PictureRefusals : public testing::TestWithParam<Refused>
{};

TEST_P(PictureRefusals, NameTheElementAndWhatIsNotHandled)
{
    const tools::Outlined outlined = tools::outlined(picture(GetParam().inside), Face);
    // A refusal must come without a picture, so that no half-outlined result can be taken for a
    // good one.
    EXPECT_TRUE(outlined.svg.isEmpty()) << outlined.svg.toStdString();
    EXPECT_EQ(outlined.refusal, QString::fromUtf8(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Table, PictureRefusals, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<Refused> &info) { return info.param.name; });

struct ToolRun
{
    int exitCode = -1;
    std::string errors; // the tool's own lines, not Qt's
};

// Runs the built tool, whose path the build passes in as the string literal PICTURE_OUTLINES, and
// waits up to a minute for it to end.
ToolRun outlines(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(PICTURE_OUTLINES), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    QStringList own;
    // Qt may write warnings to the same stream, so only lines with the tool's prefix are kept.
    // Joining them leaves no trailing line break, and a single error compares equal to its bare
    // text.
    for (const QString &line : QString::fromUtf8(tool.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("corptravel-picture-outlines:")))
            own << line;
    return {tool.exitCode(), own.join(QLatin1Char('\n')).toStdString()};
}

// Returns void because the ASSERT macros need it. The file is closed on return, so the tool,
// started later, reads the full content.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The build's command: a picture refused fails it, named with its element,
// and leaves no outlined copy; the others are written beside, the sources
// stay as they were.
TEST(PictureOutlinesTool, WritesTheOutlinedCopiesAndFailsOnARefusedPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good =
        picture(R"(<text x="2" y="16" font-family="Noto Sans CJK SC" font-size="12" fill="#079ceb">单程</text>)");
    // Row 0 has to stay a refused picture, as this test relies on its fragment and its message.
    const QByteArray refused = picture(Refusals[0].inside);
    write(dir.filePath(QStringLiteral("good.svg")), good);
    write(dir.filePath(QStringLiteral("refused.svg")), refused);
    // The test does not create this folder; the tool has to, or good.svg could not be opened there
    // below.
    const QString into = dir.filePath(QStringLiteral("outlined"));
    const ToolRun run =
        outlines({QStringLiteral("--face"), Face, QStringLiteral("--into"), into,
                  dir.filePath(QStringLiteral("good.svg")), dir.filePath(QStringLiteral("refused.svg"))});
    // Exit code 1 means that a picture was refused; a missing face gives 2, as the next test
    // checks.
    EXPECT_EQ(run.exitCode, 1);
    // Exactly one line is expected, so the good picture must pass without a message.
    EXPECT_EQ(run.errors,
              QStringLiteral("corptravel-picture-outlines: %1: %2")
                  .arg(dir.filePath(QStringLiteral("refused.svg")), QString::fromUtf8(Refusals[0].refusal))
                  .toStdString());
    EXPECT_FALSE(QFile::exists(QDir(into).filePath(QStringLiteral("refused.svg"))));
    QFile outlined(QDir(into).filePath(QStringLiteral("good.svg")));
    ASSERT_TRUE(outlined.open(QIODevice::ReadOnly));
    // The tool must write the same bytes as the library call gives in this process.
    EXPECT_EQ(outlined.readAll(), tools::outlined(good, Face).svg);
    QFile source(dir.filePath(QStringLiteral("good.svg")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), good);
}

// The picture named here is not on disk, yet the face is the only thing reported: the tool must
// give up on the face without complaining about the file.
TEST(PictureOutlinesTool, RefusesAFaceThatIsNotInstalled)
{
    QTemporaryDir dir;
    const ToolRun run = outlines({QStringLiteral("--face"), QStringLiteral("No Such Face"), QStringLiteral("--into"),
                                  dir.path(), dir.filePath(QStringLiteral("any.svg"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "corptravel-picture-outlines: the face \"No Such Face\" is not installed");
}

} // namespace
