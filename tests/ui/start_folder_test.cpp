// The folder the main window opens on: the program's, or the one given on the command line.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/start_folder.hpp"

using quindral::ui::ChooseStartFolder;

// Works on a scratch tree with a `program` folder, a `work` folder to resolve arguments against,
// and `work/hero` inside it.
class StartFolderTest : public QObject {
  Q_OBJECT

 private:
  // Deleted with its contents when the test object is destroyed. As a member it exists before any
  // slot runs, so the data rows can build absolute paths from it.
  QTemporaryDir scratch_;

 private slots:
  void initTestCase() {
    QVERIFY(QDir(scratch_.path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(scratch_.path()).mkpath(QStringLiteral("work/hero")));
  }

  void choosesTheFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // relative to the scratch folder
    QTest::addColumn<bool>("problem");
    QTest::newRow("none: the program's folder") << QStringList{} << "program" << false;
    QTest::newRow("a relative folder") << QStringList{"hero"} << "work/hero" << false;
    // The argument ends in a slash and the expected folder does not, so the result must come back
    // without it.
    QTest::newRow("an absolute folder") << QStringList{scratch_.filePath("work/hero/")} << "work/hero" << false;
    QTest::newRow("a missing folder") << QStringList{"villain"} << "program" << true;
    // The path exists but is not a folder, so it is refused just as a missing one is.
    QTest::newRow("a file") << QStringList{scratch_.filePath("work/hero.cmd")} << "program" << true;
  }

  void choosesTheFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, problem);
    // Opening for writing creates the empty file that the last row names; the temporary QFile
    // closes it at once.
    QFile(scratch_.filePath(QStringLiteral("work/hero.cmd"))).open(QIODevice::WriteOnly);

    const auto start = ChooseStartFolder(arguments, scratch_.filePath(QStringLiteral("program")),
                                         scratch_.filePath(QStringLiteral("work")));

    QCOMPARE(start.folder, scratch_.filePath(expected));
    QCOMPARE(!start.problem.isEmpty(), problem);
    // The message must name the argument as it was typed, such as "villain". The condition also
    // keeps `first()` from being called on the empty list of the first row.
    if (problem) QVERIFY(start.problem.contains(arguments.first()));
  }
};

// The class is declared in a .cpp file, so the moc output included below is what defines its
// meta-object.
QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
