#pragma once
// Reading a PDF back with Poppler's command-line tools (Debian package
// poppler-utils): its page count, its text, and where each word stands.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

namespace testing {

// The lines of a reading text (single carriage returns) that hold any text,
// with their spaces folded as a PDF's text comes back.
inline QStringList NonEmptyLines(const QString& readingText)
{
    QStringList lines;
    for (const QString& line : readingText.split(QLatin1Char('\r')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

inline bool HavePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:" and "Page size:" of pdfinfo.
inline int PdfPageCount(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
inline QString PdfPageSize(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)")).match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The text in the order it was drawn, runs of white space made one blank.
inline QString PdfText(const QString& pdf)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
        .simplified();
}

struct PdfWord {
    int page;    // 0-based
    QRectF box;  // in points from the page's top left
    QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& pdf)
{
    const QString html =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfWord> words;
    int page = -1;
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({page, QRectF(topLeft, bottomRight), text});
    }
    return words;
}

// The words of one page whose middle lies in the rectangle, left to right.
inline QString WordsIn(const std::vector<PdfWord>& words, int page, const QRectF& rect)
{
    std::vector<const PdfWord*> inside;
    for (const PdfWord& word : words)
        if (word.page == page && rect.contains(word.box.center()))
            inside.push_back(&word);
    std::sort(inside.begin(), inside.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
    QStringList texts;
    for (const PdfWord* word : inside)
        texts << word->text;
    return texts.join(QLatin1Char(' '));
}

}  // namespace testing
