// The folder browser of the main window: the folder it starts on and the one picked, the
// tree that opens no file, the volumes and the folder each keeps, and a folder dropped on the window.
#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QMimeData>
#include <QMimeDatabase>

#include "main_window_harness.hpp"
#include "ui/folder_browser.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::Volume;

namespace {

// Chooses a volume in Drive1 the way a user's choice reaches the window.
void ChooseVolume(FrmQuindral& window, const QString& root) {
  // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
  // helper emits it by hand. A volume that is not listed gives index -1. The failed check then
  // returns from this helper but not from the test that called it, which runs on.
  auto* drive = Named<QComboBox>(&window, "Drive1");
  const int index = drive->findData(root);
  QVERIFY2(index >= 0, qPrintable(root));
  drive->setCurrentIndex(index);
  emit drive->activated(index);
}

}  // namespace

// Runs the browser inside the main window through Drive1, the Dir1 tree and drag events, and
// finally on its own. Volumes come from a callback, so plain scratch folders can stand as volumes
// and no second drive is needed.
class FolderBrowserTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  // Each test starts with fresh recordings, which the checks for no box or exactly one box depend
  // on.
  void init() { ResetSeams(); }

  void startFolderSetsFolderPath() {
    const QString start = MakeFolder(QStringLiteral("start"));
    const auto window = OpenWindow(start);
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    auto* tree = Named<QTreeView>(window.get(), "Dir1");
    // The tree's current entry is checked apart from FolderPath(), since the reported path could
    // be right while the tree points elsewhere.
    QCOMPARE(qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), start);
  }

  void changingTheFolderUpdatesFolderPath() {
    const QString start = MakeFolder(QStringLiteral("walk"));
    const QString below = MakeFolder(QStringLiteral("walk/hero"));
    const auto window = OpenWindow(start);

    // The walk goes down one level, up to the root and back to the start, so both directions are
    // covered.
    PickFolder(*window, below);
    QCOMPARE(window->FolderPath(), ShownFolderPath(below));
    PickFolder(*window, QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(QDir::rootPath()));  // "//": the root keeps its separator, gains one
    PickFolder(*window, start);
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
  }

  // The tree names and draws the entries of a folder without opening its files: on Windows a file
  // held open cannot be replaced, and the tree refreshes while a conversion writes beside it.
  void theFolderTreeOpensNoFile() {
    const QString hero = MakeFolder(QStringLiteral("tree/hero"));
    const QString file = hero + QStringLiteral("/hero.cns");
    WriteFile(file, "%PDF-1.4\n");  // a content Qt would read to name the file's type
    // Confirms the premise first: Qt does recognise this .cns file as a PDF by its content.
    // Without that, the empty type below would prove nothing.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(file).name(), QStringLiteral("application/pdf"));
    const auto window = OpenWindow(hero);
    const QAbstractFileIconProvider* icons =
        qobject_cast<QFileSystemModel*>(Named<QTreeView>(window.get(), "Dir1")->model())->iconProvider();
    // An empty type shows that the provider skips the content lookup for files. The file must
    // still get an icon, and folders keep their type text because naming them needs no file
    // content.
    QVERIFY(icons->type(QFileInfo(file)).isEmpty());
    QVERIFY(!icons->icon(QFileInfo(file)).isNull());
    QVERIFY(!icons->type(QFileInfo(hero)).isEmpty());
  }

  void eachVolumeKeepsItsCurrentFolder() {
    const QString other = MakeFolder(QStringLiteral("volumes/other"));
    const QString otherBelow = MakeFolder(QStringLiteral("volumes/other/hero"));
    const QString start = MakeFolder(QStringLiteral("volumes/start"));
    // The second volume is an ordinary folder that also lies under the root. The start folder is
    // outside it, so the root is the volume selected at first.
    const auto window = OpenWindow(start, [&] { return QList<Volume>{{QDir::rootPath(), {}}, {other, {}}}; });
    auto* drive = Named<QComboBox>(window.get(), "Drive1");
    QCOMPARE(drive->currentData().toString(), QDir::rootPath());

    ChooseVolume(*window, other);
    QCOMPARE(window->FolderPath(), ShownFolderPath(other));
    // This pick must be remembered for the volume other and leave the root's folder alone. Going
    // back to the root therefore gives volumes/start, and returning to other gives
    // volumes/other/hero instead of its top folder.
    PickFolder(*window, otherBelow);
    ChooseVolume(*window, QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    ChooseVolume(*window, other);
    QCOMPARE(window->FolderPath(), ShownFolderPath(otherBelow));
    QCOMPARE(drive->currentData().toString(), other);
    QVERIFY(boxes_.shown.empty());
  }

  void anUnreadableVolumeKeepsThePreviousOneAndSaysSo() {
    const QString start = MakeFolder(QStringLiteral("unreadable/start"));
    // This path is never created, so the volume is listed but cannot be opened.
    const QString gone = scratch_.filePath(QStringLiteral("unreadable/no-medium"));
    const auto window = OpenWindow(start, [&] { return QList<Volume>{{QDir::rootPath(), {}}, {gone, {}}}; });

    ChooseVolume(*window, gone);

    QCOMPARE(boxes_.shown.size(), size_t{1});
    QVERIFY(boxes_.shown.front().request.text.contains(Shown(gone)));
    QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
    // ChooseVolume has already moved the combo box to the missing volume, so the window must set
    // it back to the root as well as keep its folder.
    QCOMPARE(Named<QComboBox>(window.get(), "Drive1")->currentData().toString(), QDir::rootPath());
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    QVERIFY(window->isEnabled());
  }

  void theVolumeListIsReadAgainWhenItOpens() {
    const QString start = MakeFolder(QStringLiteral("fresh/start"));
    const QString mounted = MakeFolder(QStringLiteral("fresh/mounted"));
    QList<Volume> volumes{{QDir::rootPath(), {}}};
    // The callback captures the list by reference, so the entry appended below is seen the next
    // time the window asks for volumes.
    const auto window = OpenWindow(start, [&] { return volumes; });
    auto* drive = Named<QComboBox>(window.get(), "Drive1");
    QCOMPARE(drive->count(), 1);

    volumes.append({mounted, QStringLiteral("PENDRIVE")});
    // Opening the popup is what triggers the new reading; closing it at once leaves the choice
    // unchanged.
    drive->showPopup();
    drive->hidePopup();

    QCOMPARE(drive->count(), 2);
    // A volume with a name is shown as its path followed by the name in brackets.
    QCOMPARE(drive->itemText(1), Shown(mounted) + QStringLiteral(" [PENDRIVE]"));
    // Refilling the list must not lose the selected volume.
    QCOMPARE(drive->currentData().toString(), QDir::rootPath());
  }

  void aFolderDroppedOnTheWindowIsChosen() {
    const QString start = MakeFolder(QStringLiteral("drop/start"));
    const QString hero = MakeFolder(QStringLiteral("drop/hero"));
    WriteCharacter(hero);
    const auto window = OpenWindow(start);
    auto* tree = Named<QTreeView>(window.get(), "Dir1");
    QVERIFY(!tree->acceptDrops() && !tree->viewport()->acceptDrops());  // a drop on the list reaches the window
    // Sends the two events of a drop straight to the window and returns whether it was taken. A
    // refused enter event ends the attempt, as Qt delivers no drop after one. The mime data is a
    // local object that outlives both events.
    const auto drop = [&](const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      const QPoint onTheList = tree->geometry().center();
      QDragEnterEvent enter(onTheList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent dropped(onTheList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window.get(), &dropped);
      return dropped.isAccepted();
    };

    QVERIFY(!drop(hero + QStringLiteral("/hero.def")));  // a file is not taken
    QCOMPARE(window->FolderPath(), ShownFolderPath(start));
    QVERIFY(drop(hero));
    QCOMPARE(window->FolderPath(), ShownFolderPath(hero));
    QCOMPARE(qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), hero);
    // The drop also refreshes the status line, which must now open with the character's name.
    QVERIFY(StatusOf(*window).startsWith(QString::fromUtf8("Hero · ")));
  }

  // The browser needs no main window: a window to take drops and report over, and a widget for its lists.
  void theBrowserAloneTellsEachFolderChosen() {
    const QString start = MakeFolder(QStringLiteral("alone/start"));
    const QString hero = MakeFolder(QStringLiteral("alone/hero"));
    QWidget window;
    // The parent window owns this widget. The window is declared before the browser and so is
    // destroyed after it, which keeps the references the browser was given valid.
    auto* client = new QWidget(&window);
    quindral::ui::FolderBrowser browser(window, *client, boxes_, [] { return QList<Volume>{{QDir::rootPath(), {}}}; });
    QStringList chosen;
    // The connection is made after construction, so the list holds just the folders announced by
    // the calls below.
    QObject::connect(&browser, &quindral::ui::FolderBrowser::folderChosen,
                     [&](const QString& folder) { chosen << folder; });

    QVERIFY(browser.SetFolder(start));
    QVERIFY(browser.SetFolder(hero));
    // A missing folder returns false, emits nothing and leaves hero as the current folder. No box
    // appears either, unlike when an unreadable volume is chosen in Drive1.
    QVERIFY(!browser.SetFolder(scratch_.filePath(QStringLiteral("alone/none"))));
    QCOMPARE(chosen, (QStringList{start, hero}));
    QCOMPARE(browser.Folder(), hero);
    QCOMPARE(Named<QComboBox>(&window, "Drive1")->currentData().toString(), QDir::rootPath());
    QVERIFY(boxes_.shown.empty());
  }
};

// The tests use widgets, so this main creates a QApplication. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FolderBrowserTest)
#include "folder_browser_test.moc"
