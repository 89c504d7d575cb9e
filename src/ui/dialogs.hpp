// The ways the windows reach outside themselves: message boxes, the desktop's
// folder dialog and its URL handler. Tests swap them for doubles that record and answer.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <memory>

class QFileDialog;
class QWidget;

namespace quindral::ui {

struct MessageBoxRequest {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // NoButton leaves the choice to Qt
  QMap<QMessageBox::StandardButton, QString> buttonTexts;             // captions shown instead of Qt's own
  QString details;  // the box's detailed text, behind its details button; none when empty
};

// A box with OK only, no icon, captioned with the program's title.
MessageBoxRequest PlainMessage(const QString& text);
// PlainMessage with `details` as the box's detailed text.
MessageBoxRequest PlainMessage(const QString& text, const QString& details);
// A box with OK only and a warning icon, captioned with the program's title.
MessageBoxRequest WarningMessage(const QString& text);
// A yes-or-no question with the buttons "Sim" and "Não", "Não" the default, captioned with the program's title.
MessageBoxRequest YesNoQuestion(const QString& text);

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box modally over `owner` and returns when the user dismisses it.
  virtual void Show(QWidget* owner, const MessageBoxRequest& request) = 0;
  // Shows the box modally over `owner`; true only when the user answers with its Yes button.
  virtual bool Ask(QWidget* owner, const MessageBoxRequest& request) = 0;
};

// Real modal message boxes.
class DesktopMessageBoxes : public MessageBoxes {
 public:
  void Show(QWidget* owner, const MessageBoxRequest& request) override;
  bool Ask(QWidget* owner, const MessageBoxRequest& request) override;
};

// The box DesktopMessageBoxes shows, built but not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const MessageBoxRequest& request);

class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // Asks modally over `owner` for a folder, starting at `start`; empty when the user cancels.
  virtual QString ChooseFolder(QWidget* owner, const QString& caption, const QString& start) = 0;
};

// The folder dialog DesktopFolderChooser shows, built but not shown.
std::unique_ptr<QFileDialog> BuildFolderDialog(QWidget* owner, const QString& caption, const QString& start);

// The desktop's own folder dialog.
class DesktopFolderChooser : public FolderChooser {
 public:
  QString ChooseFolder(QWidget* owner, const QString& caption, const QString& start) override;
};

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
DesktopFolderChooser& MachineFolderChooser();
DesktopUrlOpener& MachineUrlOpener();

}  // namespace quindral::ui
