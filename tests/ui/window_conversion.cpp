// Converts one character through the main window, as a user does: the window
// opens on the folder, Converter is clicked, a question is answered Sim, and the
// box that ends the run is read and closed. Prints that box's text; exits 0
// when it is the completion message, 1 when it is another. scripts/compare-windows
// runs it on Linux and under Wine to compare what the two windows write.
// Usage: quindral_convert_in_window CHARACTER_FOLDER
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/frm_quindral.hpp"

namespace {

// Answers the boxes the window opens until one that is not a question, whose text is kept.
void AnswerBoxes(QString& ending) {
  QTimer::singleShot(50, [&ending] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return AnswerBoxes(ending);
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      yes->click();
      return AnswerBoxes(ending);
    }
    ending = box->text();
    box->done(QMessageBox::Ok);
    QCoreApplication::exit(box->icon() == QMessageBox::NoIcon ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();  // whole in any script on Windows too
  if (arguments.size() != 2) {
    std::fputs("usage: quindral_convert_in_window CHARACTER_FOLDER\n", stderr);
    return 2;
  }
  quindral::ui::FrmQuindral window(QDir::cleanPath(QDir::current().absoluteFilePath(arguments[1])));
  window.show();
  QString ending;
  AnswerBoxes(ending);
  QTimer::singleShot(0, &window, [&window] {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdConvertir")), Qt::LeftButton);
  });
  const int status = QApplication::exec();
  std::fputs(ending.toUtf8().append('\n').constData(), stdout);
  return status;
}
