#include "ui/dialogs.hpp"

#include <QDesktopServices>

#include "ui/ui_texts.hpp"

namespace quindral::ui {

MessageBoxRequest PlainMessage(const QString& text) {
  return {texts::Text(texts::kAppTitle), text, QMessageBox::NoIcon, QMessageBox::Ok};
}

MessageBoxRequest WarningMessage(const QString& text) {
  return {texts::Text(texts::kAppTitle), text, QMessageBox::Warning, QMessageBox::Ok};
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const MessageBoxRequest& request) {
  auto box = std::make_unique<QMessageBox>(request.icon, request.caption, request.text, request.buttons, owner);
  box->setTextFormat(Qt::PlainText);  // paths and messages are shown as they are, never as markup
  return box;
}

void DesktopMessageBoxes::Show(QWidget* owner, const MessageBoxRequest& request) {
  BuildMessageBox(owner, request)->exec();
}

bool DesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

DesktopMessageBoxes& MachineMessageBoxes() {
  static DesktopMessageBoxes boxes;
  return boxes;
}

DesktopUrlOpener& MachineUrlOpener() {
  static DesktopUrlOpener opener;
  return opener;
}

}  // namespace quindral::ui
