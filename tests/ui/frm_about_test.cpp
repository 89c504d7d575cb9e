// The About window: its controls and credits, its two links and "OK".
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "recording_seams.hpp"
#include "ui/frm_about.hpp"

using quindral::ui::FrmAbout;
using quindral::ui::testing::RecordingMessageBoxes;
using quindral::ui::testing::RecordingUrlOpener;

namespace {

// Searches all descendants and returns null when no child has both the type and the name, so tests
// check the pointer before reading from it.
template <typename T>
T* Named(QObject* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// Builds a new dialog in each test on recorders that note opened links and message boxes, so no
// browser or mail program is started.
class FrmAboutTest : public QObject {
  Q_OBJECT

 private:
  RecordingMessageBoxes boxes_;
  RecordingUrlOpener urls_;

 private slots:
  // QtTest uses one object for all tests, so the recorders are replaced before each. Otherwise the
  // answer of false set for the failing link would carry over to later tests.
  void init() {
    boxes_ = RecordingMessageBoxes();
    urls_ = RecordingUrlOpener();
  }

  void controlsHaveTheirNamesCaptionsAndPlaces() {
    FrmAbout about(urls_, boxes_);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Sobre o Quindral...."));
    QCOMPARE(about.size(), QSize(289, 174));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.isModal());
    QVERIFY(!(about.windowFlags() &
              (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint)));

    struct Caption {
      const char* name;
      QString text;
      QPoint place;
    };
    const Caption captions[] = {
        {"lblTitulo", QStringLiteral("QUINDRAL 2.0"), QPoint(88, 8)},
        {"lblCriacao", QString::fromUtf8("Criação de:"), QPoint(48, 32)},
    };
    for (const Caption& caption : captions) {
      auto* label = Named<QLabel>(&about, caption.name);
      // The control's name is passed as the message, so a failure tells which entry of the table
      // was missing.
      QVERIFY2(label, caption.name);
      QCOMPARE(label->text(), caption.text);
      QCOMPARE(label->pos(), caption.place);
      QCOMPARE(label->size(), label->sizeHint());  // sized to its text
    }
    auto* ok = Named<QPushButton>(&about, "cmd");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(104, 144, 73, 25));
  }

  void theAuthorIsANavyUnderlinedMailLink() {
    FrmAbout about(urls_, boxes_);
    auto* name = Named<QLabel>(&about, "lblNome");
    QVERIFY(name);
    QCOMPARE(name->pos(), QPoint(120, 32));
    QVERIFY(!name->text().isEmpty());
    // The tooltip holds the bare address, and the link test builds the expected mailto URL from
    // it. Only its form is checked here.
    QVERIFY2(name->toolTip().contains(QLatin1Char('@')), qPrintable(name->toolTip()));
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(name->font().underline());
    // The size is compared as a real number because pointSize() returns an integer and could not
    // show 8.25.
    QCOMPARE(name->font().pointSizeF(), 8.25);
    QCOMPARE(name->cursor().shape(), Qt::PointingHandCursor);
  }

  void theLogoIsAWebLink() {
    FrmAbout about(urls_, boxes_);
    auto* logo = Named<QLabel>(&about, "picOrvalis");
    QVERIFY(logo);
    QCOMPARE(logo->pos(), QPoint(24, 56));
    QCOMPARE(logo->pixmap().size(), QSize(244, 79));
    // The label is exactly as large as its picture, so the whole logo is clickable with no margin
    // around it.
    QCOMPARE(logo->size(), QSize(244, 79));
    QVERIFY2(logo->toolTip().startsWith(QStringLiteral("https://")), qPrintable(logo->toolTip()));
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
  }

  void theLinksOpenThroughTheUrlHandlerAndLeaveTheWindowOpen() {
    FrmAbout about(urls_, boxes_);
    about.show();
    auto* name = Named<QLabel>(&about, "lblNome");
    auto* logo = Named<QLabel>(&about, "picOrvalis");

    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseClick(logo, Qt::LeftButton);

    QCOMPARE(urls_.opened.size(), size_t{2});
    // The two links use their tooltips differently: the author's needs the mailto: prefix, while
    // the logo's is already a full URL. The indexes also fix the order of the clicks.
    QCOMPARE(urls_.opened[0], QUrl(QStringLiteral("mailto:") + name->toolTip()));
    QCOMPARE(urls_.opened[1], QUrl(logo->toolTip()));
    QVERIFY(about.isVisible());
    QVERIFY(boxes_.shown.empty());
  }

  void aLinkThatCannotBeOpenedIsReported() {
    // Makes the recording opener report failure, which the dialog must turn into a warning.
    urls_.answer = false;
    FrmAbout about(urls_, boxes_);
    about.show();
    auto* logo = Named<QLabel>(&about, "picOrvalis");

    QTest::mouseClick(logo, Qt::LeftButton);

    QCOMPARE(boxes_.shown.size(), size_t{1});
    // The box must belong to this dialog, which is modal and stays open behind the warning.
    QCOMPARE(boxes_.shown.front().owner, &about);
    QVERIFY(boxes_.shown.front().request.text.contains(logo->toolTip()));
    QCOMPARE(boxes_.shown.front().request.icon, QMessageBox::Warning);
    QVERIFY(about.isVisible());
  }

  void okClosesTheWindow() {
    FrmAbout about(urls_, boxes_);
    about.show();
    // The spy is attached before the click so it catches the signal. Counting accepted tells
    // closing through OK apart from a rejected dialog, which would also be hidden.
    QSignalSpy accepted(&about, &QDialog::accepted);
    QTest::mouseClick(Named<QPushButton>(&about, "cmd"), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!about.isVisible());
    QVERIFY(urls_.opened.empty());
  }
};

QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"
