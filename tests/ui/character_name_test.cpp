// The character's name read from its definition file for the status line.
#include "ui/character_name.hpp"

#include <QTest>
#include <sstream>

using quindral::ui::ReadCharacterName;

class CharacterNameTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds this table by its _data suffix and runs the test below once per row. Rows with
  // found false leave the name empty, since it is not compared for them.
  void readsTheNameOfTheInfoSection_data() {
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("quoted") << QByteArray("[Info]\r\nname = \"Aurora\"\r\n") << true << QByteArray("Aurora");
    QTest::newRow("unquoted, inner blanks kept")
        << QByteArray("[Info]\nname = Kung  Fu Man\n") << true << QByteArray("Kung  Fu Man");
    QTest::newRow("letter case and blanks ignored")
        << QByteArray(" [ INFO ] \r\n\tNAME\t=\"Hero\"  \r\n") << true << QByteArray("Hero");
    // Both lines end in a bare carriage return. If that did not end a line, the comment after
    // [Info] would swallow the name as well.
    QTest::newRow("comment dropped") << QByteArray("[Info] ; about\rname = \"Hero\" ; old name\r") << true
                                     << QByteArray("Hero");
    // Quotes come off as a pair: without a closing quote the opening one is part of the name.
    QTest::newRow("a lone quote stays as written")
        << QByteArray("[Info]\nname = \"Hero\n") << true << QByteArray("\"Hero");
    QTest::newRow("displayname is not name")
        << QByteArray("[Info]\ndisplayname = \"Shown\"\nname = \"Real\"\n") << true << QByteArray("Real");
    // The [Files] name comes first, so a reader that ignored sections would return x here.
    QTest::newRow("a name of another section")
        << QByteArray("[Files]\nname = x\n[Info]\nname = \"Hero\"\n") << true << QByteArray("Hero");
    QTest::newRow("the section ends before a name")
        << QByteArray("[Info]\nauthor = me\n[Files]\nname = x\n") << false << QByteArray();
    QTest::newRow("commented out") << QByteArray("[Info]\n;name = \"Hero\"\n") << false << QByteArray();
    QTest::newRow("no Info section") << QByteArray("name = \"Hero\"\n") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
  }

  void readsTheNameOfTheInfoSection() {
    QFETCH(QByteArray, definition);
    QFETCH(bool, found);
    QFETCH(QByteArray, name);
    std::istringstream in(definition.toStdString());
    const auto read = ReadCharacterName(in);
    QCOMPARE(read.has_value(), found);
    // A mismatch in the comparison above has already left the function, so the optional holds a
    // value whenever it is dereferenced.
    if (found) QCOMPARE(QByteArray::fromStdString(*read), name);
  }
};

QTEST_APPLESS_MAIN(CharacterNameTest)
#include "character_name_test.moc"
