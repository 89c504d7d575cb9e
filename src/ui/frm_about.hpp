// The About window: title, version, the author's name as a mail link and the
// makers' logo as a web link.
#pragma once

#include <QDialog>
#include <QUrl>

#include "ui/dialogs.hpp"

namespace quindral::ui {

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  FrmAbout(UrlOpener& urls, MessageBoxes& boxes, QWidget* owner = nullptr);

 private:
  void OpenLink(const QUrl& address);

  UrlOpener& urls_;
  MessageBoxes& boxes_;
};

}  // namespace quindral::ui
