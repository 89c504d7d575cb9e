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
  };

  void Show(QWidget* owner, const MessageBoxRequest& request) override {
    shown.push_back({owner, request});
    // A copy, so the hook may replace itself while it runs.
    if (const std::function<void()> hook = whileOpen) hook();
  }

  std::vector<Shown> shown;
  std::function<void()> whileOpen;  // runs while the box would be open, before the user dismisses it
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
