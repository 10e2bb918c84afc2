// Highlighting a daily report text of 20,000 words: time of the first full highlight against the
// natural lower bound, Hunspell asked once about every distinct word of the text plus the work
// QSyntaxHighlighter itself does to show the same marks.
//
//   bench_spell_highlight [words (20000)]
#include "benchkit.h"
#include "hnxpaths.h"
#include "hnxspellcheckerhighlighter.h"
#include "spellchecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstdio>

namespace
{

// Words of the dictionary without their affix flags that it accepts on their own, as the
// report's vocabulary.
QStringList dictionaryWords(const QString &base, int count, QRandomGenerator &random)
{
    const QString path = base + QStringLiteral(".dic");
    Hunspell hunspell((base + QStringLiteral(".aff")).toLocal8Bit().constData(), path.toLocal8Bit().constData());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList all;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    in.readLine(); // the word count
    while (!in.atEnd()) {
        const QString word = in.readLine().section(QLatin1Char('/'), 0, 0).trimmed();
        if (word.size() > 2 && word.at(0).isLetter())
            all << word;
    }
    QStringList picked;
    while (picked.size() < count) {
        const QString word = all.at(random.bounded(all.size()));
        if (hunspell.spell(word.toStdString()))
            picked << word;
    }
    return picked;
}

// A report text: frequent short words, a long tail of vocabulary (rank-weighted), commas and
// full stops, paragraphs of about 60 words, and a few typing errors.
QString reportText(int words, const QStringList &vocabulary, QRandomGenerator &random)
{
    static const QStringList common{"der",     "die",    "das",      "und",       "im",        "mit",
                                    "auf",     "an",     "wurde",    "wurden",    "ist",       "sind",
                                    "für",     "von",    "den",      "Bauleiter", "Baustelle", "Beton",
                                    "Estrich", "Mängel", "Geschoss", "Arbeiten",  "heute",     "nicht"};
    QString text;
    for (int i = 0; i < words; ++i) {
        QString word;
        if (random.bounded(100) < 45) {
            word = common.at(random.bounded(common.size()));
        } else {
            // Lower ranks come up more often, as in real texts.
            const double u = random.generateDouble();
            word = vocabulary.at(int(u * u * u * vocabulary.size()));
        }
        if (random.bounded(100) < 3 && word.size() > 4) // a typing error
            word.remove(random.bounded(1, word.size() - 1), 1);
        text += word;
        const int r = random.bounded(100);
        if ((i + 1) % 60 == 0)
            text += QStringLiteral(".\n");
        else if (r < 6)
            text += QStringLiteral(", ");
        else if (r < 9)
            text += QStringLiteral(". ");
        else
            text += QLatin1Char(' ');
    }
    return text;
}

template <typename F> double bestOf(int runs, F f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// A highlighter that is handed the marks of every block: what is left of highlighting when
// knowing the answers costs nothing. It still reads the text once to find where its words begin,
// as any highlighter must, with a table for Latin-1 (the cheapest way there is), but looks
// nothing up.
class MarksOnly : public QSyntaxHighlighter
{
public:
    MarksOnly(QTextDocument *document, const QVector<QVector<QTextLayout::FormatRange>> &marks)
        : QSyntaxHighlighter(document), marks(marks)
    {
        for (uint u = 0; u < 256; ++u)
            letter[u] = QChar::isLetterOrNumber(u);
    }
    long wordsFound = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        bool inWord = false;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            const bool isLetter = u < 256 ? letter[u] : c.isLetterOrNumber();
            wordsFound += isLetter && !inWord;
            inWord = isLetter;
        }
        for (const QTextLayout::FormatRange &range : marks.at(currentBlock().blockNumber()))
            setFormat(range.start, range.length, range.format);
    }

private:
    const QVector<QVector<QTextLayout::FormatRange>> &marks;
    bool letter[256];
};

} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int words = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    if (words < 1) {
        std::fprintf(stderr, "usage: bench_spell_highlight [words >= 1]\n");
        return 2;
    }
    const QString base = HNXPaths::besideProgram(QStringLiteral("Dictionaries")) + QStringLiteral("/hnx_DE");
    if (!SpellChecker::dictionaryFilesExist(base)) {
        std::fprintf(stderr, "dictionary missing: %s\n", qPrintable(base));
        return 1;
    }

    QRandomGenerator random(20240611);
    const QStringList vocabulary = dictionaryWords(base, 6000, random);
    const QString text = reportText(words, vocabulary, random);

    // Every word once, as the bound asks Hunspell, and the words Hunspell rejects.
    QSet<QString> distinct;
    QTextDocument probe;
    probe.setPlainText(text);
    for (QTextBlock b = probe.begin(); b.isValid(); b = b.next())
        for (const QString &token : HNXSpellCheckerHighlighter::tokens(b.text()))
            distinct.insert(token);
    std::vector<std::string> utf8;
    for (const QString &w : distinct)
        utf8.push_back(w.toStdString());
    const QByteArray aff = (base + QStringLiteral(".aff")).toLocal8Bit();
    const QByteArray dic = (base + QStringLiteral(".dic")).toLocal8Bit();
    QSet<QString> wrong;
    {
        Hunspell hunspell(aff.constData(), dic.constData());
        for (const std::string &w : utf8)
            if (!hunspell.spell(w))
                wrong.insert(QString::fromStdString(w));
    }

    // Our operation first, once, for its check and for the marks the bound's highlighter sets.
    QVector<QVector<QTextLayout::FormatRange>> marks;
    double again = 0;
    {
        SpellChecker checker{QString()};
        checker.load(base);
        g_spellChecker = &checker;
        QTextDocument document;
        document.setPlainText(text);
        auto *highlighter = new HNXSpellCheckerHighlighter(&document);
        highlighter->rehighlight();
        // The words marked are the ones Hunspell rejects, no more and no fewer.
        QSet<QString> marked;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            marks << b.layout()->formats();
            for (const QTextLayout::FormatRange &range : b.layout()->formats())
                marked.insert(b.text().mid(range.start, range.length));
        }
        if (marked != wrong)
            BenchKit::fail(
                QStringLiteral("%1 words marked, %2 rejected by Hunspell").arg(marked.size()).arg(wrong.size()));
        // Later passes, as on every mouse entry, find the answers known.
        again = bestOf(5, [&] { highlighter->rehighlight(); });
        g_spellChecker = nullptr;
    }

    // Each side in each run: its input prepared, then the dictionary freshly loaded, then timed, so
    // that both find the dictionary equally warm in the caches.
    //  - the bound: Hunspell once per distinct word, the words converted beforehand; plus a
    //    highlighter that reads the text once and sets the same marks, knowing the answers for
    //    nothing (QSyntaxHighlighter's own work per block, which any highlighter of this kind
    //    pays);
    //  - ours: a full re-highlight of a new document, which asks Hunspell about every word.
    double hunspellMs = 1e30, marksOnlyMs = 1e30, first = 1e30;
    int rejected = 0;
    for (int run = 0; run < 9; ++run) {
        {
            Hunspell hunspell(aff.constData(), dic.constData());
            hunspellMs = std::min(hunspellMs, bestOf(1, [&] {
                                      rejected = 0;
                                      for (const std::string &w : utf8)
                                          rejected += hunspell.spell(w) ? 0 : 1;
                                  }));
        }
        {
            QTextDocument document;
            document.setPlainText(text);
            auto *highlighter = new MarksOnly(&document, marks);
            marksOnlyMs = std::min(marksOnlyMs, bestOf(1, [&] { highlighter->rehighlight(); }));
            if (highlighter->wordsFound < words)
                BenchKit::fail(QStringLiteral("the bound's highlighter found %1 words").arg(highlighter->wordsFound));
        }
        {
            QTextDocument document;
            document.setPlainText(text);
            auto *highlighter = new HNXSpellCheckerHighlighter(&document);
            SpellChecker checker{QString()};
            checker.load(base);
            g_spellChecker = &checker;
            first = std::min(first, bestOf(1, [&] { highlighter->rehighlight(); }));
            g_spellChecker = nullptr;
        }
    }
    const double bound = hunspellMs + marksOnlyMs;

    std::printf("words: %d, distinct words: %d, rejected by the dictionary: %d\n", words, int(distinct.size()),
                rejected);
    std::printf("Hunspell once per distinct word: %.1f ms\n", hunspellMs);
    std::printf("the text read and the same marks set by a highlighter that knows them: %.1f ms\n", marksOnlyMs);
    std::printf("full re-highlight, answers known: %.1f ms (ratio %.2f)\n", again, again / marksOnlyMs);
    std::printf("full re-highlight after loading: %.1f ms (%.2f against Hunspell alone)\n", first, first / hunspellMs);
    std::printf("ratio: %.2f\n", first / bound);
    return BenchKit::exitCode();
}
