// The two ways the windows reach outside themselves: message boxes and the
// desktop's URL handler. Tests swap both for doubles that record and answer.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

namespace quindral::ui {

struct MessageBoxRequest {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// A box with OK only, no icon, captioned with the program's title.
MessageBoxRequest PlainMessage(const QString& text);
// A box with OK only and a warning icon, captioned with the program's title.
MessageBoxRequest WarningMessage(const QString& text);

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box modally over `owner` and returns when the user dismisses it.
  virtual void Show(QWidget* owner, const MessageBoxRequest& request) = 0;
};

// Real modal message boxes.
class DesktopMessageBoxes : public MessageBoxes {
 public:
  void Show(QWidget* owner, const MessageBoxRequest& request) override;
};

// The box DesktopMessageBoxes shows, built but not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const MessageBoxRequest& request);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands the address to the program that handles it; false when none could take it.
  virtual bool Open(const QUrl& url) = 0;
};

// Opens addresses through QDesktopServices: no shell, no command text.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override;
};

DesktopMessageBoxes& MachineMessageBoxes();
DesktopUrlOpener& MachineUrlOpener();

}  // namespace quindral::ui
