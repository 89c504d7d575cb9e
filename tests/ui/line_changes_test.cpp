// The lines the preview shows removed and added.
#include "ui/line_changes.hpp"

#include <QTest>

using quindral::ui::ChangedLine;
using quindral::ui::ChangedLines;

namespace {

// "-3 text" for a removed line 3, "+4 text" for an added line 4, one per line.
QStringList Shown(const std::vector<ChangedLine>& lines) {
  QStringList shown;
  for (const ChangedLine& line : lines) {
    shown << QStringLiteral("%1%2 %3")
                 .arg(line.side == ChangedLine::Side::Removed ? '-' : '+')
                 .arg(line.number)
                 .arg(QString::fromLatin1(line.text));
  }
  return shown;
}

}  // namespace

class LineChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void listsRemovedThenAddedLines_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("equal") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << QStringList{};
    QTest::newRow("only line ends differ") << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{};
    QTest::newRow("one line changed") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("a\r\nB\r\nc\r\n")
                                      << QStringList{"-2 b", "+2 B"};
    QTest::newRow("a line added") << QByteArray("[Info]\r\nname\r\n") << QByteArray("[Info]\r\nnew\r\nname\r\n")
                                  << QStringList{"+2 new"};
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
};

QTEST_APPLESS_MAIN(LineChangesTest)
#include "line_changes_test.moc"
