#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "support/Fixtures.h"
#include "trainingdiary/RtfReader.h"

namespace {

QString fixture(const char* name) {
    return ::fixture(QStringLiteral("trainingdiary"), QString::fromLatin1(name));
}

RtfDocument readOk(const QByteArray& bytes) {
    const RtfReadResult result = read_rtf(bytes);
    EXPECT_TRUE(result.ok()) << bytes.constData();
    return result.document;
}

RtfRun run(const char* utf8, bool bold = false, bool underline = false) {
    return RtfRun{QString::fromUtf8(utf8), bold, underline};
}

TEST(RtfReader, ReadsTheTextOfEachConstruct) {
    struct Case {
        const char* rtf;
        const char* text;  // UTF-8
    };
    const Case cases[] = {
        {R"({\rtf1 one\par two\par})", "one\ntwo"},
        {R"({\rtf1 one\par\par})", "one\n"},
        {R"({\rtf1 one\line two\tab three})", "one\ntwo\tthree"},
        {"{\\rtf1 one\r\ntwo\\\r\nthree}", "onetwo\nthree"},
        {R"({\rtf1 \{braces\} and \\back\\slash})", "{braces} and \\back\\slash"},
        {R"({\rtf1 a\~b\-c\_d})", "a bc\u2011d"},
        {R"({\rtf1 \pard one \pard two})", "one two"},
        {R"({\rtf1 \ldblquote x\rdblquote\emdash y\bullet})", "\u201Cx\u201D\u2014y\u2022"},
        // Windows-1252, not Latin-1, for 0x80..0x9F; a raw 8-bit byte likewise.
        {R"({\rtf1 \'e9\'80\'93\'9f\'81})", "\u00E9\u20AC\u201C\u0178\uFFFD"},
        {"{\\rtf1 caf\xe9}", "caf\u00E9"},
        // \uN with its fallback skipped, by the \uc count in force in the group.
        {R"({\rtf1 \u8364?5})", "\u20AC5"},
        {R"({\rtf1 \u-1279?nish})", "\uFB01nish"},
        {R"({\rtf1 {\uc2 \u233 ab}c\u233?d})", "\u00E9c\u00E9d"},
        {R"({\rtf1 \uc0 \u8220 x\u8221})", "\u201Cx\u201D"},
        {R"({\rtf1 \uc1 \u233\'3fd})", "\u00E9d"},
        // A group ends the fallback early.
        {R"({\rtf1 \uc3 \u233{x}y})", "\u00E9xy"},
        // A character outside the first plane is a pair of escapes.
        {R"({\rtf1 \u-10180?\u-8246?})", "\U0001F3CA"},
        {R"({\rtf1 \u-10180? x \u-8246?})", "\uFFFD x \uFFFD"},
        {R"({\rtf1 \u70000?\u0?\u7?})", "\uFFFD"},
        // Destinations that carry no text of the record are read past.
        {R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}text})", "text"},
        {R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknowndest {b}}c})", "ac"},
        {R"({\rtf1 {\header head\par}{\footnote note}body})", "body"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", "shown"},
        {R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}})", "3"},
        {R"({\rtf1 a{\v hidden}b{\v0 c}})", "abc"},
        {R"({\rtf1 a{\pict\bin4 }\}{z}b})", "ab"},
        {R"({\rtf1 a\bin99999 })", "a"},
        {R"({\rtf1 cell\cell next\cell\row last})", "cell\tnext\t\nlast"},
        {R"({\rtf1 \thisisaverylongcontrolwordbeyondthelimit x})", "x"},
        {R"({\rtf1 \b-2 x\fs-})", "x-"},
        {"  \r\n{\\rtf1 lead}", "lead"},
        // The file's code page, where one is named; 1252 and unknown pages keep
        // the built-in table. Two escapes of a double-byte page make one character.
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1})", "\u0410\u0431"},
        {"{\\rtf1\\ansi\\ansicpg1250 \x8a\xe8}", "\u0160\u010D"},
        {R"({\rtf1\ansi\ansicpg1252 \'80})", "\u20AC"},
        {R"({\rtf1\ansi\ansicpg99999 \'80})", "\u20AC"},
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0x})", "\u3042x"},
        // A UTF-8 byte-order mark before the document.
        {"\xEF\xBB\xBF{\\rtf1 bom}", "bom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readOk(c.rtf).plainText(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

TEST(RtfReader, BoldAndUnderlineFollowTheGroups) {
    const RtfDocument doc = readOk(
        R"({\rtf1 a{\b b{\ul c}d}e\b f\b0 g\ul h\ulnone i\ul j\ul0 k\b\uldb l\plain m\par n})");
    ASSERT_EQ(doc.paragraphs.size(), 2);
    const QList<RtfRun> expected = {run("a"),
                                    run("b", true),
                                    run("c", true, true),
                                    run("d", true),
                                    run("e"),
                                    run("f", true),
                                    run("g"),
                                    run("h", false, true),
                                    run("i"),
                                    run("j", false, true),
                                    run("k"),
                                    run("l", true, true),
                                    run("m")};
    EXPECT_EQ(doc.paragraphs[0].runs, expected);
    EXPECT_EQ(doc.paragraphs[1].runs, QList<RtfRun>{run("n")});
}

TEST(RtfReader, ReadsTheFixtureFiles) {
    {
        const RtfReadResult r = read_rtf_file(fixture("plain.rtf"));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.document.plainText(),
                  QStringLiteral("Warm up 400 free\nMain set 10 x 100 on 1:45"));
    }
    {
        // Font, colour, style and information tables are skipped.
        const RtfReadResult r = read_rtf_file(fixture("formatted.rtf"));
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.document.paragraphs.size(), 2);
        EXPECT_EQ(r.document.paragraphs[0].runs,
                  (QList<RtfRun>{run("Main set:", true), run(" 8 x 50 "), run("kick", false, true),
                                 run(" then "), run("sprint", true, true)}));
        EXPECT_EQ(r.document.paragraphs[1].runs,
                  (QList<RtfRun>{run("Cool down "), run("200", true), run(" easy "),
                                 run("choice", false, true), run(" and "), run("swim", false, true),
                                 run(" done")}));
    }
    {
        const RtfReadResult r = read_rtf_file(fixture("unicode.rtf"));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.document.plainText(),
                  QString::fromUtf8("Caf\u00E9 \u20AC5, \u20AC 5 and \u201Cfins\u201D \u2013 "
                                    "\uFB01nish\nNa\u00EFve \u201Cquoted\u201D\nSwim \U0001F3CA"));
    }
    {
        // Pictures (hex and binary data), shapes, objects, field instructions and
        // headers and footers leave no text; a field's result stays.
        const RtfReadResult r = read_rtf_file(fixture("picture.rtf"));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.document.plainText(), QStringLiteral("Before picture after picture\nBinary "
                                                         "skipped\nObject skipped\nClub page"));
        EXPECT_EQ(r.document.paragraphs[3].runs, QList<RtfRun>{run("Club page", false, true)});
    }
}

TEST(RtfReader, RecoversFromUnbalancedBraces) {
    // Groups still open at the end of the file close there, keeping their text
    // and formatting.
    const RtfReadResult broken = read_rtf_file(fixture("broken.rtf"));
    ASSERT_TRUE(broken.ok());
    ASSERT_EQ(broken.document.paragraphs.size(), 2);
    EXPECT_EQ(broken.document.paragraphs[0].runs, QList<RtfRun>{run("Kick 4 x 100", true)});
    EXPECT_EQ(broken.document.paragraphs[1].runs, QList<RtfRun>{run("Pull 4 x 100", true)});

    // The document ends where its outermost group closes; the rest is not read.
    EXPECT_EQ(readOk(R"({\rtf1 one\par}} two})").plainText(), QStringLiteral("one"));
    EXPECT_EQ(readOk(R"({\rtf1 one {\fonttbl)").plainText(), QStringLiteral("one "));
    EXPECT_EQ(readOk(R"({\rtf1 one\)").plainText(), QStringLiteral("one"));
    // A cut-short escape gives a control character, which is dropped.
    EXPECT_EQ(readOk(R"({\rtf1 one\'e)").plainText(), QStringLiteral("one"));
    EXPECT_EQ(readOk(R"({\rtf1})").paragraphs.size(), 0);
}

TEST(RtfReader, RefusesWhatItCannotRead) {
    EXPECT_EQ(read_rtf_file(fixture("session.doc")).error, RtfError::NotRichText);
    EXPECT_EQ(read_rtf_file(fixture("not_rtf.txt")).error, RtfError::NotRichText);
    EXPECT_EQ(read_rtf_file(fixture("missing.rtf")).error, RtfError::Unreadable);
    for (const char* bytes :
         {"", "{", "{\\rtf", "\xEF\xBB{\\rtf1 x}", "{\\rtfx1 x}", "x{\\rtf1}", "{\\RTF1 x}"}) {
        // Only "{\rtf" with nothing but a byte-order mark and blanks before it
        // opens a rich-text file; "{\rtf" alone is the opening of an empty one.
        const RtfError expected =
            QByteArray(bytes) == "{\\rtf" ? RtfError::None : RtfError::NotRichText;
        EXPECT_EQ(read_rtf(bytes).error, expected) << bytes;
    }
    // A NUL byte in the text is no rich text any writer produces.
    EXPECT_EQ(read_rtf(QByteArray("{\\rtf1 a\0b}", 11)).error, RtfError::Malformed);
}

TEST(RtfReader, BoundsNestingDepth) {
    const auto nested = [](int depth) {
        return QByteArray("{\\rtf1 ") + QByteArray(depth - 1, '{') + "x" + QByteArray(depth, '}');
    };
    EXPECT_EQ(read_rtf(nested(kRtfMaxGroupDepth)).document.plainText(), QStringLiteral("x"));
    EXPECT_EQ(read_rtf(nested(kRtfMaxGroupDepth + 1)).error, RtfError::Malformed);
    // Depth counts open groups, not groups seen: many closed groups are fine.
    QByteArray siblings("{\\rtf1 ");
    for (int i = 0; i < 2 * kRtfMaxGroupDepth; ++i) siblings += "{y}";
    EXPECT_TRUE(read_rtf(siblings + "}").ok());
}

TEST(RtfReader, BoundsFileSize) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, qint64 size) {
        QByteArray bytes("{\\rtf1 ");
        bytes += QByteArray(size - bytes.size() - 1, 'a');
        bytes += '}';
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const RtfReadResult atBound = read_rtf_file(write("at.rtf", kRtfMaxFileBytes));
    ASSERT_TRUE(atBound.ok());
    EXPECT_EQ(atBound.document.plainText().size(), kRtfMaxFileBytes - 8);
    EXPECT_EQ(read_rtf_file(write("over.rtf", kRtfMaxFileBytes + 1)).error, RtfError::TooLarge);
    EXPECT_EQ(read_rtf(QByteArray(kRtfMaxFileBytes + 1, ' ')).error, RtfError::TooLarge);
}

TEST(RtfReader, FillsATextDocumentWithItsFormatting) {
    QTextDocument target;
    target.setPlainText(QStringLiteral("old record\nwith two lines"));
    const RtfDocument doc = read_rtf_file(fixture("formatted.rtf")).document;
    fill_text_document(doc, target);

    EXPECT_EQ(target.toPlainText(), doc.plainText());
    EXPECT_EQ(target.blockCount(), 2);
    QList<RtfRun> shown;
    for (QTextBlock::iterator it = target.firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        shown.append(RtfRun{fragment.text(), fragment.charFormat().fontWeight() == QFont::Bold,
                            fragment.charFormat().fontUnderline()});
    }
    EXPECT_EQ(shown, doc.paragraphs[0].runs);

    // Line breaks, non-breaking spaces and empty paragraphs come out in the
    // record's plain text as they do in the document's.
    const RtfDocument breaks = readOk(R"({\rtf1 a\line b\~c\par\par d\par})");
    fill_text_document(breaks, target);
    EXPECT_EQ(target.toPlainText(), QStringLiteral("a\nb c\n\nd"));
    EXPECT_EQ(target.toPlainText(), breaks.plainText());

    fill_text_document(RtfDocument(), target);
    EXPECT_TRUE(target.isEmpty());
}

}  // namespace
