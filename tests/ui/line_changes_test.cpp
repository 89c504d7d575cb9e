// The lines the preview shows removed and added.
#include "ui/line_changes.hpp"

#include <QTest>

using quindral::ui::ChangedLine;
using quindral::ui::ChangedLines;
using quindral::ui::DiffForPreview;
using quindral::ui::PreviewDiff;
using quindral::ui::PreviewRow;

namespace {

// "-3 text" for a removed line 3, "+4 text" for an added line 4, one per line.
QStringList Shown(const std::vector<ChangedLine>& lines) {
  QStringList shown;
  for (const ChangedLine& line : lines) {
    // The text goes in with the last arg call, so a "%1" inside a line is not taken for a place
    // marker. fromLatin1 maps each byte to one character, so bytes beyond ASCII still compare
    // exactly.
    shown << QStringLiteral("%1%2 %3")
                 .arg(line.side == ChangedLine::Side::Removed ? '-' : '+')
                 .arg(line.number)
                 .arg(QString::fromLatin1(line.text));
  }
  return shown;
}

// "=2,3 text" for a context line (2 in the original, 3 after), "-3 text", "+4 text", "..." for a gap;
// a "*" after the number marks a line that differs from its pair only in blanks.
QStringList Shown(const PreviewDiff& diff) {
  QStringList shown;
  for (const PreviewRow& row : diff.rows) {
    const QString mark = row.blankOnly ? QStringLiteral("*") : QString();
    const QString text = QString::fromLatin1(row.text);
    switch (row.kind) {
      case PreviewRow::Kind::Context:
        shown << QStringLiteral("=%1,%2 %3").arg(row.oldNumber).arg(row.newNumber).arg(text);
        break;
      case PreviewRow::Kind::Removed: shown << QStringLiteral("-%1%2 %3").arg(row.oldNumber).arg(mark, text); break;
      case PreviewRow::Kind::Added: shown << QStringLiteral("+%1%2 %3").arg(row.newNumber).arg(mark, text); break;
      case PreviewRow::Kind::Gap: shown << QStringLiteral("..."); break;
    }
  }
  return shown;
}

QByteArray Numbered(int count) {
  QByteArray text;
  for (int line = 1; line <= count; ++line) text += "l" + QByteArray::number(line) + "\r\n";
  return text;
}

}  // namespace

// Qt Test runs a slot once for each row of its _data slot; QFETCH finds the columns by name and
// needs the type they were added with.
class LineChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void listsRemovedThenAddedLines_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("equal") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << QStringList{};
    // LF, a lone CR and the end of the text each close a line here, so both sides hold a, b and c.
    QTest::newRow("only line ends differ") << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{};
    QTest::newRow("one line changed") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("a\r\nB\r\nc\r\n")
                                      << QStringList{"-2 b", "+2 B"};
    QTest::newRow("a line added") << QByteArray("[Info]\r\nname\r\n") << QByteArray("[Info]\r\nnew\r\nname\r\n")
                                  << QStringList{"+2 new"};
    // Either "a" could be the dropped one; the second is expected, so the remaining "a" pairs with
    // the first.
    QTest::newRow("a line dropped") << QByteArray("a\r\na\r\nb\r\n") << QByteArray("a\r\nb\r\n") << QStringList{"-2 a"};
    QTest::newRow("a run of changes: removed first")
        << QByteArray("x\r\n a\r\n b\r\ny\r\n") << QByteArray("x\r\na\r\nb\r\ny\r\n")
        << QStringList{"-2  a", "-3  b", "+2 a", "+3 b"};
    QTest::newRow("from nothing") << QByteArray() << QByteArray("a\r\n") << QStringList{"+1 a"};
  }

  void listsRemovedThenAddedLines() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, expected);
    QCOMPARE(Shown(ChangedLines(before.toStdString(), after.toStdString())), expected);
  }

  void previewRowsHaveContextGapsAndBlankOnlyChanges_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("hideBlankOnly");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("blankOnlyLines");
    const QByteArray ten = Numbered(10);
    QTest::newRow("three lines of context each side")
        << ten << QByteArray(ten).replace("l5\r\n", "L5\r\n") << 3 << true
        << QStringList{"=2,2 l2", "=3,3 l3", "=4,4 l4", "-5 l5", "+5 L5", "=6,6 l6", "=7,7 l7", "=8,8 l8"} << 0;
    QTest::newRow("context cut at the file's ends")
        << ten << QByteArray(ten).replace("l1\r\n", "L1\r\n").replace("l10\r\n", "L10\r\n") << 1 << true
        << QStringList{"-1 l1", "+1 L1", "=2,2 l2", "...", "=9,9 l9", "-10 l10", "+10 L10"} << 0;
    QTest::newRow("runs closer than twice the context are one")
        << ten << QByteArray(ten).replace("l3\r\n", "L3\r\n").replace("l6\r\n", "L6\r\n") << 1 << true
        << QStringList{"=2,2 l2", "-3 l3", "+3 L3", "=4,4 l4", "=5,5 l5", "-6 l6", "+6 L6", "=7,7 l7"} << 0;
    QTest::newRow("no context") << ten << QByteArray(ten).replace("l5\r\n", "L5\r\n") << 0 << true
                                << QStringList{"-5 l5", "+5 L5"} << 0;
    QTest::newRow("a line added keeps the numbers apart")
        << QByteArray("[Info]\r\nname\r\n") << QByteArray("[Info]\r\nnew\r\nname\r\n") << 3 << true
        << QStringList{"=1,1 [Info]", "+2 new", "=2,3 name"} << 0;
    const QByteArray before = "x = 1\r\n Clsn2[0] = -13, 0\r\ny => 2\r\n";
    const QByteArray after = "x=1\r\nClsn2[0] = -13, 0\r\ny >= 2\r\n";
    // The hidden lines appear with their original text, "x = 1" and not "x=1", and are still
    // counted as 2.
    QTest::newRow("blank-only changes hidden: context as it was")
        << before << after << 3 << true
        << QStringList{"=1,1 x = 1", "=2,2  Clsn2[0] = -13, 0", "-3 y => 2", "+3 y >= 2"} << 2;
    QTest::newRow("blank-only changes shown: paired and marked")
        << before << after << 3 << false << QStringList{"-1* x = 1", "-2*  Clsn2[0] = -13, 0", "-3 y => 2",
                                                        "+1* x=1",   "+2* Clsn2[0] = -13, 0",  "+3 y >= 2"}
        << 2;
    QTest::newRow("only blanks change, hidden: nothing to show")
        << QByteArray("a = 1\r\nb\tc\r\n") << QByteArray("a=1\r\nb c\r\n") << 3 << true << QStringList{} << 2;
    // With blanks removed, "b c" matches "bc" and "a b" matches "ab", whatever their order. "a  b"
    // would also match "ab", but that line is taken, so it stays unmarked like X. The count is of
    // pairs, 2, not of the four marked rows.
    QTest::newRow("pairs are found in any order within a run, each line paired once")
        << QByteArray("b c\r\na b\r\na  b\r\n") << QByteArray("ab\r\nbc\r\nX\r\n") << 0 << false
        << QStringList{"-1* b c", "-2* a b", "-3 a  b", "+1* ab", "+2* bc", "+3 X"} << 2;
    QTest::newRow("a tab for a space is a blank-only change, a new word is not")
        << QByteArray("b\tc\r\nd e\r\n") << QByteArray("b c\r\nd f e\r\n") << 0 << false
        << QStringList{"-1* b\tc", "-2 d e", "+1* b c", "+2 d f e"} << 1;
  }

  void previewRowsHaveContextGapsAndBlankOnlyChanges() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, context);
    QFETCH(bool, hideBlankOnly);
    QFETCH(QStringList, expected);
    QFETCH(int, blankOnlyLines);
    const PreviewDiff diff =
        DiffForPreview(before.toStdString(), after.toStdString(), {static_cast<std::size_t>(context), hideBlankOnly});
    QCOMPARE(Shown(diff), expected);
    QCOMPARE(diff.blankOnlyLines, static_cast<std::size_t>(blankOnlyLines));
  }
};

// No application object is made: the tests work on byte arrays and strings and need no event loop.
QTEST_APPLESS_MAIN(LineChangesTest)
#include "line_changes_test.moc"
