/*
 * Describes message boxes as plain request values and turns them into Qt dialogs. The message
 * functions fill in a MessageBoxRequest, BuildMessageBox makes the widget from it, and
 * DesktopMessageBoxes runs that widget and reads the answer. The folder dialog is split the same
 * way into building and running, so either dialog can be inspected without being shown. The
 * Machine functions at the end each hand out one shared instance.
 */
#include "ui/dialogs.hpp"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>

#include "ui/ui_texts.hpp"

namespace quindral::ui {
namespace {

// A box captioned with the program's title.
MessageBoxRequest TitledBox(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
  MessageBoxRequest request;
  request.caption = texts::Text(texts::kAppTitle);
  request.text = text;
  request.icon = icon;
  request.buttons = buttons;
  return request;
}

}  // namespace

MessageBoxRequest PlainMessage(const QString& text) { return TitledBox(text, QMessageBox::NoIcon, QMessageBox::Ok); }

MessageBoxRequest PlainMessage(const QString& text, const QString& details) {
  MessageBoxRequest request = PlainMessage(text);
  request.details = details;
  return request;
}

MessageBoxRequest WarningMessage(const QString& text) { return TitledBox(text, QMessageBox::Warning, QMessageBox::Ok); }

MessageBoxRequest YesNoQuestion(const QString& text) {
  MessageBoxRequest request = TitledBox(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
  request.defaultButton = QMessageBox::No;  // Enter does not rewrite anything by accident
  // These texts replace only the captions; the answer is still compared by the standard button, so
  // Ask works in whatever language they are.
  request.buttonTexts.insert(QMessageBox::Yes, texts::Text(texts::kYes));
  request.buttonTexts.insert(QMessageBox::No, texts::Text(texts::kNo));
  return request;
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const MessageBoxRequest& request) {
  auto box = std::make_unique<QMessageBox>(request.icon, request.caption, request.text, request.buttons, owner);
  box->setTextFormat(Qt::PlainText);  // paths and messages are shown as they are, never as markup
  for (auto caption = request.buttonTexts.cbegin(); caption != request.buttonTexts.cend(); ++caption) {
    // A caption for a button that the box does not have is passed over, as button() gives null for
    // it.
    if (QAbstractButton* button = box->button(caption.key())) button->setText(caption.value());
  }
  if (request.defaultButton != QMessageBox::NoButton) box->setDefaultButton(request.defaultButton);
  // Setting a detailed text is what makes Qt add the details button, so a box without details does
  // not get one.
  if (!request.details.isEmpty()) box->setDetailedText(request.details);
  return box;
}

void DesktopMessageBoxes::Show(QWidget* owner, const MessageBoxRequest& request) {
  // The temporary pointer lives to the end of this statement: the box exists throughout exec and
  // is destroyed once it is dismissed.
  BuildMessageBox(owner, request)->exec();
}

bool DesktopMessageBoxes::Ask(QWidget* owner, const MessageBoxRequest& request) {
  // Closing the box or pressing Escape answers like "Não".
  return BuildMessageBox(owner, request)->exec() == QMessageBox::Yes;
}

std::unique_ptr<QFileDialog> BuildFolderDialog(QWidget* owner, const QString& caption, const QString& start) {
  auto dialog = std::make_unique<QFileDialog>(owner, caption, start);
  // Directory mode makes the dialog return a folder; ShowDirsOnly takes effect only together with
  // it.
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  // Qt's own dialog lists names only: its type and date columns follow the system's language, not the program's.
  dialog->setViewMode(QFileDialog::List);
  return dialog;
}

QString DesktopFolderChooser::ChooseFolder(QWidget* owner, const QString& caption, const QString& start) {
  const auto dialog = BuildFolderDialog(owner, caption, start);
  // value(0) gives an empty string for an empty list, so an accepted dialog without a selection
  // reads like a cancelled one.
  return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

bool DesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

DesktopMessageBoxes& MachineMessageBoxes() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static DesktopMessageBoxes boxes;
  return boxes;
}

DesktopFolderChooser& MachineFolderChooser() {
  static DesktopFolderChooser chooser;
  return chooser;
}

DesktopUrlOpener& MachineUrlOpener() {
  static DesktopUrlOpener opener;
  return opener;
}

}  // namespace quindral::ui
