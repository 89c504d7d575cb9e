// Test doubles for the windows' seams: they record what the windows asked for
// and answer without opening a dialog or a browser.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/dialogs.hpp"

namespace quindral::ui::testing {

class RecordingMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    QWidget* owner;
    MessageBoxRequest request;
    bool asked = false;  // shown through Ask, as a question
  };

  void Show(QWidget* owner, const MessageBoxRequest& request) override { Record(owner, request, false); }

  bool Ask(QWidget* owner, const MessageBoxRequest& request) override {
    Record(owner, request, true);
    return answer;
  }

  std::vector<Shown> shown;         // boxes and questions, in the order they were opened
  std::function<void()> whileOpen;  // runs while the box would be open, before the user dismisses it
  bool answer = false;              // what Ask returns: true for the box's Yes button

 private:
  void Record(QWidget* owner, const MessageBoxRequest& request, bool asked) {
    shown.push_back({owner, request, asked});
    // A copy, so the hook may replace itself while it runs.
    if (const std::function<void()> hook = whileOpen) hook();
  }
};

class RecordingFolderChooser : public FolderChooser {
 public:
  struct Asked {
    QString caption;
    QString start;
  };

  QString ChooseFolder(QWidget*, const QString& caption, const QString& start) override {
    asked.push_back({caption, start});
    return answer;
  }

  std::vector<Asked> asked;
  QString answer;  // the folder the user picks; empty for Cancel
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override {
    opened.push_back(url);
    return answer;
  }

  std::vector<QUrl> opened;
  bool answer = true;  // whether a program took the address
};

}  // namespace quindral::ui::testing
