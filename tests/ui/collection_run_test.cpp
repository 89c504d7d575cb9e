// Converting a collection: a cancel lets the character in hand finish whole
// and begins no other; a folder that cannot be searched is a failure.
#include "ui/collection_run.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <mutex>
#include <thread>

#include "conversion/run/conversion_run.hpp"
#include "held_file_system.hpp"
#include "ui/path_texts.hpp"
#include "ui/window_language.hpp"

using quindral::ui::CharacterResult;
using quindral::ui::CollectionEvents;
using quindral::ui::ConvertCollection;
using quindral::ui::testing::HeldFileSystem;

namespace {

// Gives the same path form that the results and events carry, so the two can be compared directly.
std::filesystem::path Native(const QString& path) { return quindral::ui::PathFromText(path); }

// Writes a character of two files, which is the file count expected of a converted one. QVERIFY
// returns from this helper alone: a failure marks the test as failed, but the caller continues.
void WriteCharacter(const QString& folder) {
  QVERIFY(QDir().mkpath(folder));
  for (const auto& [name, bytes] : {std::pair{"hero.def", "[Info]\r\nname = \"Hero\"\r\n"},
                                    std::pair{"hero.cmd", "[Command]\r\ncommand = ~D, DF, F, x\r\n"}}) {
    QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
}

}  // namespace

class CollectionRunTest : public QObject {
  Q_OBJECT

 private:
  // One directory serves all the tests and is removed with the object. Each test works in a
  // subfolder of its own, so the characters of one do not appear in the collection of another.
  QTemporaryDir scratch_;

 private slots:
  // The words of the core's reports follow the installed language: Portuguese, whatever the system's.
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }

  // The collection runs on a second thread and is held inside alpha, so the cancel is certain to
  // arrive while a character is in hand.
  void aCancelLetsTheCharacterInHandFinishAndBeginsNoOther() {
    const QString root = scratch_.filePath(QStringLiteral("cancel"));
    for (const char* name : {"alpha", "beta", "gamma"}) WriteCharacter(root + QLatin1Char('/') + QLatin1String(name));
    HeldFileSystem files(Native(root + QStringLiteral("/alpha/hero.cmd")));
    // Atomic because this thread sets it while the run reads it.
    std::atomic<bool> cancel = false;
    // Guards the two lists, as the callbacks come from the threads of the run. They are read
    // without the lock further down, after join, when nothing writes to them any more.
    std::mutex mutex;
    std::size_t found = 0;
    std::vector<std::filesystem::path> started, finished;
    CollectionEvents events;
    events.found = [&](std::size_t count) { found = count; };
    events.started = [&](const std::filesystem::path& folder) {
      const std::lock_guard lock(mutex);
      started.push_back(folder);
    };
    events.finished = [&](const std::filesystem::path& folder) {
      const std::lock_guard lock(mutex);
      finished.push_back(folder);
    };

    // Optional because the result is constructed on the other thread; it is filled there and read
    // here after join.
    std::optional<quindral::conversion::Result<std::vector<CharacterResult>>> results;
    // The argument 1 keeps one character in hand at a time. With more, beta could start beside
    // alpha before the cancel is set.
    std::thread run([&] { results.emplace(ConvertCollection(Native(root), files, 1, cancel, events)); });
    QTRY_VERIFY(files.Reached());
    // The flag is set before the release. In the other order alpha could finish and beta begin
    // before the run saw the cancel.
    cancel = true;
    files.Release();
    run.join();

    QVERIFY(results && results->ok());
    const std::vector<CharacterResult>& characters = results->value();
    // Cancelled characters keep their place in the results, so the list still has one entry for
    // each folder found.
    QCOMPARE(characters.size(), size_t{3});
    QCOMPARE(characters[0].folder, Native(root + QStringLiteral("/alpha")));
    QCOMPARE(characters[0].outcome, CharacterResult::Outcome::Converted);
    QCOMPARE(characters[0].files, size_t{2});
    QCOMPARE(characters[1].outcome, CharacterResult::Outcome::Cancelled);
    QCOMPARE(characters[2].outcome, CharacterResult::Outcome::Cancelled);
    QCOMPARE(characters[2].folder, Native(root + QStringLiteral("/gamma")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/alpha/Backup/hero.cmd")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/beta/Backup")));
    QCOMPARE(found, size_t{3});
    QCOMPARE(started, std::vector{Native(root + QStringLiteral("/alpha"))});
    // The events pair up: alpha reports a start and a finish, while the cancelled characters
    // report neither.
    QCOMPARE(finished, started);
  }

  // Characters that need no conversion are skipped, each saying why, and nothing is written in them.
  void aCharacterConvertedBeforeAndOneInTheNewerSyntaxAreSkippedEachForItsReason() {
    const QString root = scratch_.filePath(QStringLiteral("skipped"));
    WriteCharacter(root + QStringLiteral("/converted"));
    // A real conversion prepares this folder, so the skip is tested against the marks that a
    // conversion itself leaves.
    QVERIFY(quindral::conversion::RunConversion(Native(root + QStringLiteral("/converted"))).converted());
    const QString newer = root + QStringLiteral("/newer");
    QVERIFY(QDir().mkpath(newer));
    QFile definition(newer + QStringLiteral("/newer.def"));
    QVERIFY(definition.open(QIODevice::WriteOnly));
    // A version in the definition other than the one a conversion writes: this gives NewerSyntax
    // instead of Skipped.
    definition.write("[Info]\r\nname = \"Newer\"\r\nmugenversion = 1.0\r\n");
    // Closing flushes the buffered bytes to the disk before the collection reads the file.
    definition.close();
    WriteCharacter(root + QStringLiteral("/plain"));

    const std::atomic<bool> cancel = false;
    // The events are left empty, so the run has to work without callbacks.
    const auto results = ConvertCollection(Native(root), quindral::conversion::MachineFileSystem(), 2, cancel, {});
    QVERIFY(results.ok());
    QCOMPARE(results.value().size(), size_t{3});
    // With two characters in hand at once the results still follow the folder names: converted,
    // newer, plain.
    QCOMPARE(results.value()[0].outcome, CharacterResult::Outcome::Skipped);
    QCOMPARE(results.value()[1].outcome, CharacterResult::Outcome::NewerSyntax);
    QCOMPARE(results.value()[2].outcome, CharacterResult::Outcome::Converted);
    // Hidden entries are listed too, so a backup folder or a leftover temporary file of any name
    // would show up.
    QCOMPARE(QDir(newer).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("newer.def")});
  }

  // A folder that does not exist gives a failure that names the path, not a successful result with
  // an empty list.
  void aFolderThatCannotBeSearchedFails() {
    const std::atomic<bool> cancel = false;
    const auto results = ConvertCollection(Native(scratch_.filePath(QStringLiteral("missing"))),
                                           quindral::conversion::MachineFileSystem(), 2, cancel, {});
    QVERIFY(!results.ok());
    QVERIFY(results.failure().path.string().find("missing") != std::string::npos);
  }
};

// The waiting checks need an event loop, but no widgets are shown, so a core application is
// enough.
QTEST_GUILESS_MAIN(CollectionRunTest)
#include "collection_run_test.moc"
