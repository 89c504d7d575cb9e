// The check from the main window: its findings in their dialog, their counts on the status
// line, and a folder that cannot be read.
#include "main_window_harness.hpp"

using namespace quindral::ui::testing;
using quindral::ui::FrmQuindral;
using quindral::ui::MainWindowSeams;

class CheckControllerTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(quindral::ui::InstallTranslations()); }
  void init() { ResetSeams(); }

  // "Verificar…" checks on a worker, then opens the findings (none for the sample until the checker finds
  // any) and puts their counts on the status line, until another folder is chosen.
  void theCheckOpensTheFindingsAndPutsTheirCountsOnTheStatusLine() {
    const QString hero = MakeFolder(QStringLiteral("checked/hero"));
    WriteCharacter(hero);
    const QString other = MakeFolder(QStringLiteral("checked/other"));
    const QMap<QString, QByteArray> before = ReadTree(hero);
    const auto window = OpenWindow(hero);
    int rows = -1;
    QString counts;
    WhenAWindowOpens(window.get(), QStringLiteral("frmVerificar"), [&](QWidget& dialog) {
      rows = Named<QTableWidget>(&dialog, "tblProblemas")->rowCount();
      counts = Named<QLabel>(&dialog, "lblContagem")->text();
      QTest::mouseClick(Named<QPushButton>(&dialog, "cmdFechar"), Qt::LeftButton);
    });
    Named<QAction>(window.get(), "mnuVerificar")->trigger();
    QTRY_VERIFY(rows >= 0);
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(rows, 0);
    QCOMPARE(counts, QStringLiteral("nenhum problema encontrado"));
    QVERIFY2(StatusOf(*window).endsWith(QString::fromUtf8(" · nenhum problema encontrado")),
             qPrintable(StatusOf(*window)));
    QCOMPARE(ReadTree(hero), before);  // a check writes nothing
    QVERIFY(boxes_.shown.empty());
    PickFolder(*window, other);
    QVERIFY(!StatusOf(*window).contains(QStringLiteral("nenhum problema encontrado")));
  }

  void aCheckThatCannotReadAFolderSaysSoAndOpensNoWindow() {
    const QString hero = MakeFolder(QStringLiteral("unchecked/hero"));
    WriteCharacter(hero);
    // The listing of the folder fails: the checker reads nothing yet, so a read of a file cannot be made to fail.
    class UnlistableFolder : public quindral::conversion::LocalFileSystem {
     public:
      explicit UnlistableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
      std::vector<quindral::conversion::FolderEntry> ListFolder(const std::filesystem::path& folder,
                                                                std::error_code& error) override {
        if (folder.lexically_normal() != folder_.lexically_normal() || ++listed_ < 2) {
          return LocalFileSystem::ListFolder(folder, error);
        }
        error = std::make_error_code(std::errc::io_error);
        return {};
      }

     private:
      std::filesystem::path folder_;
      int listed_ = 0;
    };
    UnlistableFolder files(Native(hero));
    FrmQuindral window(hero, MainWindowSeams{&boxes_, &urls_, {}, &files});
    window.show();
    const std::size_t shownBefore = boxes_.shown.size();
    Named<QAction>(&window, "mnuVerificar")->trigger();
    QTRY_COMPARE(boxes_.shown.size(), shownBefore + 1);
    const auto& failure = boxes_.shown.back().request;
    QVERIFY2(failure.text.startsWith(QString::fromUtf8("Não foi possível verificar o personagem.\n\n")) &&
                 failure.text.contains(Shown(hero)),
             qPrintable(failure.text));
    QCOMPARE(failure.icon, QMessageBox::Warning);
    QTRY_VERIFY(window.isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(CheckControllerTest)
#include "check_controller_test.moc"
